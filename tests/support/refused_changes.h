#pragma once

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace ember {

/// From now on the save store's file at `path` refuses to change or remove an entry whose key is `LIKE` the pattern,
/// as a file that fails one write in particular does. Made while no game has the file open.
inline void RefuseChanges(const std::string& path, std::string_view pattern) {
    sqlite3* database = nullptr;
    const std::string sql = fmt::format(
        "CREATE TRIGGER refused_update BEFORE UPDATE ON entries WHEN old.key LIKE '{0}' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
        "CREATE TRIGGER refused_removal BEFORE DELETE ON entries WHEN old.key LIKE '{0}' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
        pattern);
    const bool isMade = sqlite3_open(path.c_str(), &database) == SQLITE_OK &&
                        sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string error = sqlite3_errmsg(database);
    sqlite3_close(database);
    if (!isMade) throw std::runtime_error(path + ": " + error);
}

}  // namespace ember
