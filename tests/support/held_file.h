#pragma once

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace ember {

/// Another program holds the SQLite file, as a database browser that takes it for itself does, and lets go of it after
/// so many seconds or when this ends.
class HeldFile {
public:
    HeldFile(const std::string& path, double seconds) {
        int ready[2] = {-1, -1};
        if (pipe(ready) != 0) return;
        holder = fork();
        if (holder == 0) {
            sqlite3* other = nullptr;
            sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
            const int result = sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr,
                                            nullptr, nullptr);
            const char answer = result == SQLITE_OK ? '+' : '-';
            [[maybe_unused]] const auto told = write(ready[1], &answer, 1);
            usleep(static_cast<useconds_t>(seconds * 1e6));
            _exit(0);
        }
        char answer = '-';
        close(ready[1]);
        isHeld = holder > 0 && read(ready[0], &answer, 1) == 1 && answer == '+';
        close(ready[0]);
    }
    ~HeldFile() {
        if (holder <= 0) return;
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    /// False when the other program could not take the file.
    bool IsHeld() const { return isHeld; }

private:
    pid_t holder = -1;
    bool isHeld = false;
};

}  // namespace ember
