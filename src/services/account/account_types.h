#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ember {

class Json;

enum class VxLoginType {
    LOGIN_BY_GUESTER = 0,
    LOGIN_BY_EMAIL = 1,
    LOGIN_BY_GOOGLE = 2,
    LOGIN_BY_FACEBOOK = 3,
    LOGIN_BY_Apple = 4,
    LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES = 9,
    LOGIN_BY_GAMECENTER = 10,
    LOGIN_BY_AUTO = 100,
    LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES_AUTO = 101,
    LOGIN_BY_GAMECENTER_AUTO = 102
};

enum class VxLoginStatus { LOGIN_STATUS_FAILED = -1, LOGIN_STATUS_SUCC, LOGIN_STATUS_CANCEL, LOGIN_STATUS_NO_CACHE };
enum class VxBindAccountStatus { BIND_CODE_FAILED = -1, BIND_CODE_SUCC, BIND_CODE_CANCEL, BIND_CODE_SELECT };
enum class VxBindType { NO_FORCE, FORCE };
enum class VxDeleteStatus { DELETE_ACCOUNT_FAILED = -1, DELETE_ACCOUNT_SUCC, DELETE_ACCOUNT_CANCEL };

// A member's name, also outside the range that `EnumName` knows; for any other value, its number.
std::string NameOf(VxLoginType type);
std::string NameOf(VxLoginStatus status);
std::string NameOf(VxBindAccountStatus status);
std::string NameOf(VxDeleteStatus status);

/// A player, as a sign-in or the server knows them.
struct UserInfo {
    VxLoginType loginType = VxLoginType::LOGIN_BY_GUESTER;
    /// The type that the account menu offers to bind or switch to.
    VxLoginType otherLoginType = VxLoginType::LOGIN_BY_GUESTER;
    std::string userID;
    std::string token;
    std::string email;
    std::string nickName;
    std::string photoUrl;
    int firstLogin = 0;

    /// Leaves only the login types.
    void ClearData() { *this = {loginType, otherLoginType}; }
    Json ToJson() const;
};

struct LoginInfo {
    VxLoginStatus loginStatus = VxLoginStatus::LOGIN_STATUS_SUCC;
    std::string loginMsg;
    UserInfo userInfo;
    /// The two users to choose from, when an automatic bind met a conflict.
    std::vector<std::string> userIDs;

    bool Succeeded() const { return loginStatus == VxLoginStatus::LOGIN_STATUS_SUCC; }
    Json ToJson() const;
};

struct BindInfo {
    VxBindAccountStatus bindStatus = VxBindAccountStatus::BIND_CODE_SUCC;
    std::string bindMsg;
    UserInfo userInfo;
    /// The two users to choose from, with `BIND_CODE_SELECT`.
    std::vector<std::string> userIDs;

    Json ToJson() const;
};

using LoginCallback = std::function<void(const LoginInfo&)>;
using BindCallback = std::function<void(const BindInfo&)>;
using DeleteCallback = std::function<void(VxDeleteStatus, const std::string&)>;
using AccountMenuCallback = std::function<void(bool switchAccount, bool deleteAccount, const std::string& userId)>;

}  // namespace ember
