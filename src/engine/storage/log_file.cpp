#include "engine/storage/log_file.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/folders.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/storage/capped_file.h"

namespace ember {

void StartLogFile() {
    constexpr size_t maxBytes = 2 << 20;
    CappedFile file(App<Folders>().data + "/logs/emberloft.log", maxBytes);
    // The system's own clock: lines come from any thread, and also after the run's clock has ended.
    App<Log>().AddSink([file, clock = SystemClock()](LogLevel level, std::string_view line) mutable {
        const LocalTime now = clock.Now();
        file.AppendLine(fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} {:7} {}", now.year, now.month, now.day, now.hour,
                                    now.minute, now.second, EnumName(level), line));
    });
}

}  // namespace ember
