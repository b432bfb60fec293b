/*
 * Observes the game's SQLite save from another process, without opening the file that the game
 * holds. Inotify reports writes to the journal through `AwaitWrite`, and `Countdown` copies the
 * journal and the database to a temporary folder and queries the copy. `CountdownLeftBehind` does
 * the same for a dead game, but takes an unreadable save as a failure. `Seed` has to come before
 * the game's first start, as it writes the state that the later readings are compared with.
 */
#include "kill_test/save_watch.h"

#include <poll.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <system_error>

#include "engine/application.h"
#include "engine/core/temporary_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"

namespace ember {
namespace {

const std::string database = "save.db";
// SQLite's own name for the write-ahead log of this database.
const std::string journal = database + "-wal";

// Empty whenever no row comes back, be it for a missing file, a failed query or an absent key. A
// failed preparation leaves `query` null, and stepping that does not give `SQLITE_ROW`.
std::optional<double> ReadCountdown(const std::string& folder) {
    sqlite3* opened = nullptr;
    sqlite3_open_v2((folder + "/" + database).c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // Declared before the statement and so destroyed after it: `sqlite3_close` refuses a
    // connection with unfinished statements. A failed open can leave a handle to close as well.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(opened, sqlite3_close);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(opened, "SELECT json_extract(value, '$.AutoAttackDuration') FROM entries WHERE key = 'GameData'",
                       -1, &query, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(query, sqlite3_finalize);
    if (sqlite3_step(query) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_double(query, 0);
}

}  // namespace

SaveWatch::SaveWatch(std::string folder)
    : dataFolder(std::move(folder)), notifications(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (inotify_add_watch(notifications, dataFolder.c_str(), IN_MODIFY) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot watch " + dataFolder);
    }
}

SaveWatch::~SaveWatch() {
    close(notifications);
}

void SaveWatch::Seed(const std::string& dataFolder) {
    const Application application({.folders = {dataFolder}, .clock = std::make_unique<SystemClock>()});
    // 30000 seconds are more than eight hours of play.
    if (!App<SaveStore>().Set("GameData", R"({"isTeachCom": true, "AutoAttackDuration": 30000})")) {
        throw std::runtime_error(App<SaveStore>().LastError());
    }
}

bool SaveWatch::AwaitWrite(int milliseconds) const {
    pollfd waiting{.fd = notifications, .events = POLLIN};
    // The result is not needed: after a timeout the non-blocking `read` fails at once, and the
    // answer is false. A write to another file ends the wait early, also with false.
    poll(&waiting, 1, milliseconds);
    bool written = false;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    // Empties the whole queue, so the next call tells only of later writes.
    for (ssize_t size = 0; (size = read(notifications, buffer.data(), buffer.size())) > 0;) {
        for (const char* next = buffer.data(); next < buffer.data() + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(next);
            written = written || (event->len > 0 && event->name == journal);
            // Events vary in length: a fixed header, then `len` bytes of padded name.
            next += sizeof(inotify_event) + event->len;
        }
    }
    return written;
}

std::optional<double> SaveWatch::Countdown() const {
    // The running game keeps the file for itself, so it is read from a copy. The journal is copied first: what the
    // game moves from it into the file meanwhile is the same in both.
    const TemporaryFolder copy;
    for (const std::string& name : {journal, database}) {
        const auto bytes = ReadFile(dataFolder + "/" + name);
        // A file that cannot be read is left out of the copy, and the query then decides whether a
        // save is there.
        if (bytes && !WriteFile(copy.Path() + "/" + name, *bytes)) throw std::runtime_error("cannot copy " + name);
    }
    return ReadCountdown(copy.Path());
}

double SaveWatch::CountdownLeftBehind() const {
    const auto countdown = Countdown();
    // Nobody holds the file any more, so an empty result cannot mean that it is busy.
    if (!countdown) throw std::runtime_error("the kill left no readable save");
    return *countdown;
}

}  // namespace ember
