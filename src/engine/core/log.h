#pragma once

#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace ember {

enum class LogLevel { Info, Warning, Error };

/// The run's log. Lines may be written from any thread; with no sink they go nowhere.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    void AddSink(Sink sink);
    /// While it is off, every line is dropped.
    void SetEnabled(bool value);

private:
    std::mutex mutex;
    std::vector<Sink> sinks;
    bool enabled = true;
};

}  // namespace ember
