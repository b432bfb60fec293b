/*
 * Passes each line to the sinks in the order they were added, one line at a time.
 */
#include "engine/core/log.h"

#include "engine/core/lifetime.h"

namespace ember {

void Log::Write(LogLevel level, std::string_view line) {
    Log* log = FindApp<Log>();
    if (!log) return;
    const std::lock_guard lock(log->mutex);
    if (!log->enabled) return;
    // The mutex is held here, so a sink must not write to the log itself.
    for (const Sink& sink : log->sinks) sink(level, line);
}

void Log::AddSink(Sink sink) {
    const std::lock_guard lock(mutex);
    sinks.push_back(std::move(sink));
}

void Log::SetEnabled(bool value) {
    const std::lock_guard lock(mutex);
    enabled = value;
}

}  // namespace ember
