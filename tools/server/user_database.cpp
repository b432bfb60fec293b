/*
 * Keeps users and the identities that sign them in as two SQLite tables, each identity row
 * pointing at its user. Statements go through Run, which prepares, binds, steps once and throws on
 * failure; only a rollback bypasses it. Create and Bind group their writes in a Transaction, and
 * since Create calls Bind, those nest.
 */
#include "server/user_database.h"

#include <openssl/rand.h>
#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/numbers.h"
#include "services/cipher/vx_convert_utils.h"

namespace ember::server {

/// Undoes its changes unless it is committed. One may lie inside another.
class UserDatabase::Transaction {
public:
    // Savepoints of the same name stack, and RELEASE and ROLLBACK TO act on the innermost. Bind's
    // own commit inside Create therefore becomes permanent only with Create's.
    explicit Transaction(UserDatabase& users) : users(users) { users.Run("SAVEPOINT change"); }
    ~Transaction() {
        // ROLLBACK TO leaves the savepoint open, so it has to be released as well. Run would throw
        // on failure, which a destructor must not do.
        if (!committed)
            sqlite3_exec(users.database.get(), "ROLLBACK TO change; RELEASE change", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() {
        users.Run("RELEASE change");
        // Set only after the release has succeeded, so that a failed one is still rolled back.
        committed = true;
    }

private:
    UserDatabase& users;
    bool committed = false;
};

UserDatabase::UserDatabase(const std::string& path) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a handle even when opening fails, so it is owned before the check
    // and closed either way.
    database.reset(opened);
    if (result != SQLITE_OK) throw std::runtime_error(path + ": " + sqlite3_errstr(result));

    // SQLite leaves foreign keys off by default for each connection. Without this, Delete would
    // leave the user's identities behind.
    Run("PRAGMA foreign_keys = ON");
    Run("CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, type INTEGER NOT NULL DEFAULT 0,"
        " nickname TEXT NOT NULL DEFAULT '', avatar TEXT NOT NULL DEFAULT '', email TEXT NOT NULL DEFAULT '')");
    Run("CREATE TABLE IF NOT EXISTS identities (type INTEGER, uid TEXT,"
        " user TEXT NOT NULL REFERENCES users ON DELETE CASCADE, PRIMARY KEY (type, uid))");
}

std::optional<User> UserDatabase::Find(std::string_view userId) {
    const Row row = Run("SELECT id, type, nickname, avatar, email FROM users WHERE id = ?", {userId});
    if (row.empty()) return std::nullopt;
    return User{row[0], ParseNumber<int>(row[1]).value_or(0), row[2], row[3], row[4]};
}

std::optional<User> UserDatabase::OwnerOf(const Identity& identity) {
    const Row row =
        Run("SELECT user FROM identities WHERE type = ? AND uid = ?", {ToText(identity.type), identity.uid});
    return row.empty() ? std::nullopt : Find(row[0]);
}

User UserDatabase::Create(const Identity& identity) {
    // A request names its user and carries no token, so an id must not be guessable.
    const std::string id = RandomHex(8);
    Transaction transaction(*this);
    Run("INSERT INTO users (id) VALUES (?)", {id});
    // The user's row must exist by now, because the identity refers to it.
    Bind(identity, id);
    transaction.Commit();
    return {id, identity.type};
}

void UserDatabase::Bind(const Identity& identity, std::string_view userId) {
    const std::string type = ToText(identity.type);
    Transaction transaction(*this);
    // An existing row with the same type and uid is replaced, which moves the identity to this
    // user. An unknown user breaks the foreign key, so Run throws and nothing changes.
    Run("REPLACE INTO identities VALUES (?, ?, ?)", {type, identity.uid, userId});
    Run("UPDATE users SET type = ? WHERE id = ?", {type, userId});
    transaction.Commit();
}

void UserDatabase::SaveProfile(const User& user) {
    Run("UPDATE users SET nickname = ?, avatar = ?, email = ? WHERE id = ?",
        {user.nickname, user.avatar, user.email, user.id});
}

void UserDatabase::Delete(std::string_view userId) {
    Run("DELETE FROM users WHERE id = ?", {userId});
}

UserDatabase::Row UserDatabase::Run(const char* sql, std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
    // Finalizes the statement on every way out, including the throw below.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    for (int index = 1; const std::string_view text : arguments) {
        if (result == SQLITE_OK)
            result = sqlite3_bind_text(prepared, index++, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    // One step completes a write or reaches a query's first row. After an earlier error it is
    // skipped, and the check below reports that error.
    if (result == SQLITE_OK) result = sqlite3_step(prepared);
    if (result != SQLITE_ROW && result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database.get()));

    Row row;
    // The count is 0 when the step gave no row, which leaves the result empty.
    for (int column = 0; column < sqlite3_data_count(prepared); ++column) {
        row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(prepared, column)));
    }
    return row;
}

std::string RandomHex(size_t byteCount) {
    std::string bytes(byteCount, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(byteCount)) != 1) {
        throw std::runtime_error("the system has no random bytes to give");
    }
    return VxConvertUtils::BytesToHexString(bytes, false);
}

}  // namespace ember::server
