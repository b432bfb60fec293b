#pragma once

#include <fmt/core.h>
#include <sqlite3.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ember {

/// From now on the save store's file at `path` refuses to change or remove an entry whose key is `LIKE` the pattern,
/// as a file that fails one write in particular does: each of `statements`, which are `UPDATE` and `DELETE`. Made while
/// no game has the file open.
inline void RefuseChanges(const std::string& path, std::string_view pattern,
                          std::initializer_list<std::string_view> statements = {"UPDATE", "DELETE"}) {
    sqlite3* database = nullptr;
    std::string sql;
    for (const std::string_view statement : statements) {
        sql += fmt::format(
            "CREATE TRIGGER refused_{0} BEFORE {0} ON entries WHEN old.key LIKE '{1}' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
            statement, pattern);
    }
    const bool isMade = sqlite3_open(path.c_str(), &database) == SQLITE_OK &&
                        sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string error = sqlite3_errmsg(database);
    sqlite3_close(database);
    if (!isMade) throw std::runtime_error(path + ": " + error);
}

}  // namespace ember
