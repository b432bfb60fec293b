#pragma once

#include <fcntl.h>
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
    enum class Way {
        AsDatabase,
        /// A lock on every byte, as a program that copies or syncs the file may take, whether or not it is a database.
        Whole,
    };

    HeldFile(const std::string& path, double seconds, Way way = Way::AsDatabase) {
        int ready[2] = {-1, -1};
        if (pipe(ready) != 0) return;
        holder = fork();
        if (holder == 0) {
            const char answer = (way == Way::Whole ? LockWhole(path) : LockAsDatabase(path)) ? '+' : '-';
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
    static bool LockAsDatabase(const std::string& path) {
        sqlite3* other = nullptr;
        sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
        return sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr,
                            nullptr) == SQLITE_OK;
    }

    /// The lock goes with the process, so the file is left open.
    static bool LockWhole(const std::string& path) {
        const int file = open(path.c_str(), O_RDWR | O_CREAT, 0644);
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        return file >= 0 && fcntl(file, F_SETLK, &whole) == 0;
    }

    pid_t holder = -1;
    bool isHeld = false;
};

}  // namespace ember
