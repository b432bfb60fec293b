#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"

namespace ember {

/// Saves count whole UTC seconds from 1 January of year 1. This is the start of 1970 in that count.
inline constexpr int64_t unixEpochStamp = 62'135'596'800;

inline int64_t CurrentTimeStamp() {
    return App<Clock>().UnixSeconds() + unixEpochStamp;
}

}  // namespace ember
