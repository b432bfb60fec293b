#pragma once

#include <optional>

#include "services/account/account_types.h"
#include "services/core/vx_singleton.h"

namespace ember {

struct ServerBackBindInfo;
struct ServerBackLoginInfo;

/// The player's optional account on the publisher's server. It tracks one login and one bind at a time.
class VxAccountManager : public VxSingleton<VxAccountManager> {
public:
    static constexpr auto staticOnlineKey_loginChannels = "loginChannels";
    static constexpr auto staticSaveKey_DeviceID = "DeviceID";
    static constexpr auto staticSaveKey_LastLoginType = "LastLoginType";
    /// In the protected store; the others are package preferences.
    static constexpr auto staticSaveKey_Token = "Token";
    static constexpr auto staticSaveKey_UserID = "UserID";
    static constexpr auto staticSaveKey_UserType = "UserType";

    /// None until a login or a bind has succeeded. A logout leaves it there, emptied.
    std::optional<UserInfo> CurrUserInfo;

    void Login(VxLoginType loginType, LoginCallback loginResultCallback);
    /// Repeats the last kind of login, or logs in as a guest.
    void AutoLogin(LoginCallback loginResultCallback);
    bool IsCanAutoLogin() const;
    /// Ties an outside identity to the current user, or with `FORCE` to `userId`.
    void BindAccount(VxLoginType type, VxBindType isForce, const std::string& userId, BindCallback bindAccountCallback);
    void Logout(const Action& logoutCallback = {});
    void DeleteAccount(DeleteCallback deleteAccountCallback);

    UserInfo* GetCurrUserInfo() { return CurrUserInfo ? &*CurrUserInfo : nullptr; }
    VxLoginType GetAccountType() const;
    std::vector<VxLoginType> AvailableLoginChannelList() const;
    static std::string_view GetLoginTypeString(VxLoginType type);

private:
    void SignIn(VxLoginType loginType);
    void SignInAsGuest();
    void SignInAutomatically();
    void GotDeviceIDCallback(const std::string& deviceId);
    void GuestLogin(const std::string& deviceId);
    static void ManuallyAuthenticate(const LoginCallback& action);
    static void Authenticate(const LoginCallback& action);
    void ThirdLoginCallback(const LoginInfo& info);
    void LoginByServer(const UserInfo& user);
    void ServerLoginCallback(bool succeeded, const std::string& message, const ServerBackLoginInfo& data);
    /// False when the account cannot be kept, and then nothing changes.
    bool AdoptUser(const LoginInfo& result);
    void OnAutoBound(LoginInfo result, const BindInfo& bind);
    void FinishLogin(const LoginInfo& result) const;

    void ThirdLoginCallbackForBind(const LoginInfo& info);
    void CallBind2Server(const UserInfo& user, VxBindType isForce, const std::string& userId,
                         const BindCallback& action);
    void BindByServer(const UserInfo& user, VxBindType isForce, const std::string& userId,
                      std::function<void(int, const std::string&, const ServerBackBindInfo&)> reply);
    void OnServerBound(UserInfo user, const BindCallback& action, int code, const std::string& message,
                       const ServerBackBindInfo& data);

    void HoldProfile(const UserInfo& user);
    static void DeleteAccountByServer(std::function<void(int, const std::string&)> result);
    void AccountDetailByServer();
    void AccountUpdateByServer() const;

    /// The profile of the sign-in that is being sent to the server.
    std::string mLoginNickName, mLoginEmail, mLoginPhotoUrl;
    LoginCallback mLoginResultCallback;
    /// Bind the games sign-in after the next server login.
    bool IsAutoBind = false;
    /// A guest login waits for the device id. The one reply answers it once, for whichever login is the latest by then.
    bool isAwaitingDeviceID = false;
    VxBindType currBindType = VxBindType::NO_FORCE;
    std::string currUserID;
    BindCallback currBindAccountCallback;
};

}  // namespace ember
