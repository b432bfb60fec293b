#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace ember::server {

struct User {
    std::string id;
    /// The login type of the identity that was tied to the user last; 0 for a guest.
    int type = 0;
    std::string nickname;
    std::string avatar;
    std::string email;
};

/// A way to sign in: a guest's device, or an account with an outside service.
struct Identity {
    int type = 0;
    std::string uid;
};

/// The server's users and their identities, in SQLite. A failure throws `std::runtime_error`. One thread at a time.
class UserDatabase {
public:
    /// ":memory:" keeps nothing.
    explicit UserDatabase(const std::string& path);

    std::optional<User> Find(std::string_view userId);
    std::optional<User> OwnerOf(const Identity& identity);
    User Create(const Identity& identity);
    /// Takes the identity from whoever had it.
    void Bind(const Identity& identity, std::string_view userId);
    void SaveProfile(const User& user);
    /// With all their identities.
    void Delete(std::string_view userId);

private:
    class Transaction;
    using Row = std::vector<std::string>;

    /// The first row of the result; empty when there is none.
    Row Run(const char* sql, std::initializer_list<std::string_view> arguments = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

/// So many bytes from the system's source of secrets, in hexadecimal.
std::string RandomHex(size_t byteCount);

}  // namespace ember::server
