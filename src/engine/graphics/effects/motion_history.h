#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"

namespace ember {

/// Where something stood at the end of each of the last few frames.
class MotionHistory {
public:
    /// Forgets everything, and from now on remembers this far back.
    void Reset(float seconds);
    void Record(Vec2 position) { positions[recorded++ % positions.size()] = position; }

    size_t Count() const { return std::min(recorded, positions.size()); }
    /// The place some frames ago, given the present one. Beyond its memory it gives the oldest that it has.
    Vec2 At(float framesAgo, Vec2 now) const;

private:
    std::vector<Vec2> positions{Vec2{0, 0}};
    size_t recorded = 0;
};

}  // namespace ember
