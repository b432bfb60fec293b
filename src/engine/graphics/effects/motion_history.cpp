/*
 * Looks up past places in a ring buffer whose running count tells both the next slot and how much
 * is filled.
 */
#include "engine/graphics/effects/motion_history.h"

#include "engine/core/clock.h"
#include "engine/core/numbers.h"

namespace ember {

void MotionHistory::Reset(float seconds) {
    positions.resize(Truncate<size_t>(seconds * Time::framesPerSecond) + 1);
    recorded = 0;
}

Vec2 MotionHistory::At(float framesAgo, Vec2 now) const {
    const auto before = [&](size_t frames) {
        frames = std::min(frames, Count());
        return frames == 0 ? now : positions[(recorded - frames) % positions.size()];
    };
    const auto whole = Truncate<size_t>(framesAgo);
    // 2.25 frames ago lies a quarter of the way from 2 frames back to 3.
    return Lerp(before(whole), before(whole + 1), framesAgo - static_cast<float>(whole));
}

}  // namespace ember
