/*
 * Counts days by UTC date, not by elapsed time: from 86399 to 86400 is one day although only a
 * second has passed.
 */
#include "services/core/vx_time_tools.h"

#include <array>
#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/core/numbers.h"

namespace ember {
namespace {

constexpr int secondsPerDay = 86400;

// Division truncates towards zero, so a negative remainder takes off one more day: -1 gives day
// -1, not day 0.
int64_t UtcDay(int64_t timestamp) {
    return timestamp / secondsPerDay - (timestamp % secondsPerDay < 0 ? 1 : 0);
}

}  // namespace

int64_t VxTimeTools::GetCurrentTimestamp() {
    return App<Clock>().UnixSeconds();
}

int VxTimeTools::GetDaysBetweenTimestamps(int64_t t1, int64_t t2) {
    return SaturatingAdd(0, UtcDay(t2) - UtcDay(t1));
}

// The product saturates because an int holds the seconds of only 24855 days.
int VxTimeTools::GetSecondBetweenTimestamps(int64_t t1, int64_t t2) {
    return SaturatingMul(GetDaysBetweenTimestamps(t1, t2), secondsPerDay);
}

std::string VxTimeTools::FormatDateTime(int64_t timestamp, const std::string& format) {
    const std::time_t time = timestamp;
    std::tm date{};
    if (!gmtime_r(&time, &date)) return {};
    std::array<char, 256> text{};
    // `strftime` returns 0 when the text and its terminator exceed 256 bytes, which gives an empty
    // string.
    return {text.data(), std::strftime(text.data(), text.size(), format.c_str(), &date)};
}

}  // namespace ember
