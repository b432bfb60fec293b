/*
 * Takes an icon from where it was made to its counter on the top bar and pays the reward there.
 * Fly stores the reward and queues the tweens, and the end of their sequence calls Arrive, which
 * credits the stored copy and destroys the object.
 */
#include "battle/effects/reward_obj.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

constexpr float flightSpeed = 5;

Vec2 CounterPosition(MatterAwardData::RewardEnum kind) {
    if (const auto position = Presentation::TopBar().IconPosition(kind)) return *position;
    _QelLog::Error(kind, "");
    return {0, 0};
}

}  // namespace

void RewardObj::Fly(const RewardData* reward) {
    if (!_QelLog::IsNotNull(reward)) return;
    icon->sprite = reward->icon;
    if (isFlying) return _QelLog::Error(reward->awardEnum, "");
    isFlying = true;
    // The copy is what Arrive pays, as the caller's reward may be gone by then.
    rewardData = *reward;

    // Keeps the icon's own size as the goal and starts it from nothing; it swells to 1.15 times
    // that size before it settles.
    const Vec2 scale = std::exchange(GetNode().scale, {0, 0});
    const Animate animate(this);
    animate.Sequence()
        .Append(animate.Scale(this, scale * 1.15f, RandomFloat(0.2f, 0.6f)))
        .Append(animate.Scale(this, scale, 0.1f))
        .Append(animate.Move(this, CounterPosition(reward->awardEnum), flightSpeed).BySpeed().SetDelay(0.5f))
        .OnComplete([this] { Arrive(); });
}

void RewardObj::Arrive() {
    rewardData->GetReward();
    if (IsDestroyed()) return _QelLog::Error(rewardData->awardEnum, "销毁时没有找到物品");
    Destroy();
}

}  // namespace ember
