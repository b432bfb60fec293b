#pragma once

#include <cstdint>
#include <string>

namespace ember {

/// Unix seconds and the UTC calendar.
class VxTimeTools {
public:
    static int64_t GetCurrentTimestamp();
    /// From the date of `t1` to that of `t2`, whatever the times of day.
    static int GetDaysBetweenTimestamps(int64_t t1, int64_t t2);
    /// The same whole days, in seconds.
    static int GetSecondBetweenTimestamps(int64_t t1, int64_t t2);
    /// `format` is that of `strftime`.
    static std::string FormatDateTime(int64_t timestamp, const std::string& format);
};

}  // namespace ember
