#pragma once

#include <optional>

#include "engine/graphics/drawing/sprite_renderer.h"
#include "foundation/presentation/game_component.h"
#include "foundation/records/reward_group.h"

namespace ember {

/// An icon that flies to its counter, and credits its reward on arrival.
class RewardObj : public GameComponent {
public:
    Ref<SpriteRenderer> icon;
    std::optional<RewardData> rewardData;
    bool isFlying = false;

    FIELDS(GameComponent, icon)

    void Fly(const RewardData* reward);

private:
    void Arrive();
};

}  // namespace ember
