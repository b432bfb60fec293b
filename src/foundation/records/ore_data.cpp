/*
 * Connects an ore record with the player's stacks and the ore table, matching both by kind. The
 * record's own count is neither read nor changed by these methods.
 */
#include "foundation/records/ore_data.h"

#include "foundation/state/game_set.h"
#include "foundation/tables/user_data_get.h"
#include "foundation/utilities/qel_log.h"

namespace ember {

void OreData::Expend(int value) const {
    for (const auto& stack : User().PlayerOreList) {
        if (stack->enum_ != enum_) continue;
        stack->count = SaturatingSub(stack->count, value);
        if (stack->count < 0) _QelLog::Error(stack->count, enum_);
    }
}

// The first stack of the kind answers. A result of -1 means no stack, whereas 0 is an empty one.
int OreData::GetHasNumber() const {
    for (const auto& stack : User().PlayerOreList) {
        if (stack->enum_ == enum_) return stack->count;
    }
    _QelLog::Error("-1", "");
    return -1;
}

Sprite OreData::GetSprite() const {
    if (const MatterOreData* row = UserDataGet::GetMatter(enum_)) return row->sprite;
    _QelLog::Error(enum_, "can't find OreSprit");
    return {};
}

// Reads the table, not this record's own `needPower`; -1 means that the kind has no row.
int OreData::GetNeedPower() const {
    if (const MatterOreData* row = UserDataGet::GetMatter(enum_)) return row->needPower;
    _QelLog::Error(enum_, "can't find needPower");
    return -1;
}

}  // namespace ember
