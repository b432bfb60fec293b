#pragma once

#include "engine/assets/sprite.h"
#include "foundation/tables/kinds.h"
#include "foundation/tables/record_fields.h"

namespace ember {

/// So many ores of one kind: a stack of the player's, or part of a price.
struct OreData {
    OreEnum enum_{};
    int needPower = 0;
    int count = 0;
    /// The kind can be mined.
    bool canUse = false;

    RECORD_FIELDS(enum_, needPower, count, canUse)

    OreData() = default;
    OreData(OreEnum kind, int count, bool canUse = false, int needPower = 0)
        : enum_(kind), needPower(needPower), count(count), canUse(canUse) {}

    /// Takes ores of this kind from the player.
    void Expend(int value) const;
    /// How many of this kind the player holds; -1 when there is no such stack.
    int GetHasNumber() const;
    Sprite GetSprite() const;
    int GetNeedPower() const;
};

}  // namespace ember
