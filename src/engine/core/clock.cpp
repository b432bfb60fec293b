/*
 * Converts between Unix seconds and local calendar fields, and implements two clocks: one reads
 * the system, the other derives both date and real time from a count of frames. Time zone rules
 * come from the C library.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/lifetime.h"

namespace ember {
namespace {

// The steady clock starts at an arbitrary point, so only the difference between two readings means
// anything.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

LocalTime FromFields(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

}  // namespace

LocalTime LocalTime::FromUnix(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm fields{};
    // If the conversion fails, the result is the default 1 January of year 1.
    return localtime_r(&time, &fields) ? FromFields(fields) : LocalTime{};
}

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
    const std::string terminated(text);
    std::tm fields{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // Text left over after the seconds makes the whole string invalid.
    if (!end || *end != '\0') return std::nullopt;
    return FromFields(fields);
}

int64_t LocalTime::ToUnix() const {
    // An unknown daylight saving flag (-1) lets mktime decide from the date whether it applies.
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900,
                   .tm_isdst = -1};
    return std::mktime(&fields);
}

int64_t LocalTime::DayNumber() const {
    // Pure calendar arithmetic without a time zone: 2 January 1970 gives 1.
    const auto date = std::chrono::year(year) / month / day;
    return std::chrono::sys_days(date).time_since_epoch().count();
}

SystemClock::SystemClock() : start(SteadySeconds()) {}

int64_t SystemClock::UnixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::RealTime() const {
    return SteadySeconds() - start;
}

int64_t SimulatedClock::UnixMilliseconds() const {
    // Multiplying before dividing keeps the milliseconds: 3 frames give 3000 / 60 = 50.
    return startSeconds * 1000 + frames * 1000 / Time::framesPerSecond;
}

double SimulatedClock::RealTime() const {
    return static_cast<double>(frames) / Time::framesPerSecond;
}

int64_t Time::Frame() {
    return App<Time>().frame;
}

}  // namespace ember
