#pragma once

#include <algorithm>

#include "engine/core/numbers.h"

namespace ember {

/// Counts a failed load, and gives the seconds until the next try: 2, 4, 8, 16, 32, then always 64.
inline float BackOff(int& failures) {
    constexpr int longestExponent = 6;
    failures = SaturatingAdd(failures, 1);
    return static_cast<float>(1 << std::min(failures, longestExponent));
}

}  // namespace ember
