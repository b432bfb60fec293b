#pragma once

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace ember {

/// Another program that shares the store's file, or the game's last version, sets the entry and is killed before it
/// closes the file: the text is left in the journal beside it, with the journal's index.
inline void SetAndDie(const std::string& path, const std::string& key, const std::string& value) {
    const pid_t writer = fork();
    if (writer == 0) {
        sqlite3* other = nullptr;
        sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_exec(other, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(other, "INSERT OR REPLACE INTO entries VALUES (?1, ?2)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, value.c_str(), -1, SQLITE_STATIC);
        _exit(sqlite3_step(statement) == SQLITE_DONE ? 0 : 1);
    }
    waitpid(writer, nullptr, 0);
}

}  // namespace ember
