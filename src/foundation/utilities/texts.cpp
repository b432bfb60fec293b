/*
 * Fills values into translated terms and formats amounts and durations for display.
 */
#include "foundation/utilities/texts.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "foundation/tables/user_data_get.h"

namespace ember {

std::string Term(std::string_view key, std::string_view value) {
    return Replace(Translate(key), "*", value);
}

std::string Term(std::string_view key, int64_t value) {
    return Term(key, std::to_string(value));
}

std::string OutOf(uint64_t part, uint64_t whole, std::string_view separator) {
    // Each side is shortened separately, so the two can end up in different units.
    return UserDataGet::ConvertValueToString(part).append(separator).append(UserDataGet::ConvertValueToString(whole));
}

std::string ClockText(int64_t seconds) {
    // Two digits are a minimum width, so 360000 seconds give "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace ember
