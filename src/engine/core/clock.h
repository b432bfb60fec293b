#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ember {

/// A moment as the calendar and wall clock of the device's time zone show it.
struct LocalTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    /// 0 is Sunday.
    int weekday = 1;

    static LocalTime FromUnix(int64_t seconds);
    /// Reads "2027-01-04T10:00:00".
    static std::optional<LocalTime> Parse(std::string_view text);
    int64_t ToUnix() const;
    /// Whole days from 1 January 1970 to this date.
    int64_t DayNumber() const;
};

/// The one source of the date and of real time: `App<Clock>()`.
class Clock {
public:
    virtual ~Clock() = default;

    virtual int64_t UnixMilliseconds() const = 0;
    /// Seconds since the game started, whatever happens to the date meanwhile.
    virtual double RealTime() const = 0;
    /// Told of each frame that is played.
    virtual void OnFrame() {}

    int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
    LocalTime Now() const { return LocalTime::FromUnix(UnixSeconds()); }
};

class SystemClock final : public Clock {
public:
    SystemClock();
    int64_t UnixMilliseconds() const override;
    double RealTime() const override;

private:
    double start;
};

/// Time that passes only as frames are played.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(int64_t unixSeconds) : startSeconds(unixSeconds) {}
    int64_t UnixMilliseconds() const override;
    double RealTime() const override;
    void OnFrame() override { ++frames; }

    /// Moves the date, as a player who sets the device's clock does.
    void Jump(int64_t seconds) { startSeconds += seconds; }

private:
    int64_t startSeconds;
    int64_t frames = 0;
};

/// Game time. Every frame is equally long, on any display and at any speed of play.
struct Time {
    static constexpr int framesPerSecond = 60;
    static constexpr int stepsPerSecond = 50;
    static constexpr float frameLength = 1.0f / framesPerSecond;
    static constexpr float stepLength = 1.0f / stepsPerSecond;

    /// Frames begun since the start.
    static int64_t Frame();
    static double Seconds() { return static_cast<double>(Frame()) / framesPerSecond; }

    int64_t frame = 0;
    int64_t step = 0;
};

}  // namespace ember
