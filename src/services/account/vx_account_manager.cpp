/*
 * Signs a player in, trades that identity with the server for an account and keeps the account on
 * the device. A login runs from Login through SignIn, LoginByServer and ServerLoginCallback to
 * FinishLogin; a guest's identity is the device ID. A bind runs from BindAccount through
 * ThirdLoginCallbackForBind and CallBind2Server to OnServerBound. Both hold their callback and the
 * identity's profile in members while they wait, so a later request replaces what an earlier one
 * left there. CurrUserInfo is set only after the account has been stored.
 */
#include "services/account/vx_account_manager.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "engine/storage/save_store.h"
#include "platform/account/games_sign_in.h"
#include "services/account/server_replies.h"
#include "services/account/vx_google_server_utils.h"
#include "services/core/vx_debugger.h"
#include "services/core/vx_sdk_manager.h"
#include "services/core/vx_tools.h"
#include "services/native/vx_native_callback.h"
#include "services/native/vx_native_interface.h"
#include "services/server/transport.h"
#include "services/server/vx_server.h"
#include "services_ads/analytics/vx_analytics_manager.h"
#include "services_ads/analytics/vx_inner_static_sting.h"

namespace ember {
namespace {

using enum VxLoginType;
using enum VxLoginStatus;
using enum VxBindAccountStatus;
using Names = VxInnerStaticSting;
using platform::GamesSignIn;

// Reads the saved id rather than CurrUserInfo, which may still be empty before the first login of
// a run.
std::string StoredUserId() {
    return VxTools::GetPlayerPrefsString(VxAccountManager::staticSaveKey_UserID);
}

/// False when it could not be kept, as when another program holds a store; the stored account then stays the one
/// before, whose user goes with its token.
bool StoreAccount(const UserInfo& user) {
    ProtectedStore& tokens = App<ProtectedStore>();
    // Read before the overwrite below, so that the old token can be put back if a later save
    // fails.
    const std::optional<std::string> token = tokens.Get(VxAccountManager::staticSaveKey_Token);
    // The token goes first: when this write is refused, nothing else has been touched and there is
    // nothing to put back.
    if (!tokens.Set(VxAccountManager::staticSaveKey_Token, user.token)) return false;
    if (VxTools::SavePlayerPrefsString(VxAccountManager::staticSaveKey_UserID, user.userID) &&
        VxTools::SavePlayerPrefsInt(VxAccountManager::staticSaveKey_UserType, static_cast<int>(user.loginType))) {
        return true;
    }
    // Without an earlier token the key is removed, so that no token remains for an account that
    // was not stored.
    token ? tokens.Set(VxAccountManager::staticSaveKey_Token, *token)
          : tokens.Remove(VxAccountManager::staticSaveKey_Token);
    return false;
}

// Serves both as the message to the caller and as the reported failure reason, for logins and
// binds alike.
constexpr const char* accountNotKept = "the account cannot be kept on this device.";

void Report(std::string_view event, VxLoginType type) {
    VxAnalyticsManager::Instance().TrackEvent(event, Names::VX_Account, VxAccountManager::GetLoginTypeString(type));
}

void ReportFailure(std::string_view event, VxLoginType type, const std::string& reason) {
    VxAnalyticsManager::Instance().TrackEvent(event, Names::VX_Account, VxAccountManager::GetLoginTypeString(type),
                                              "fail_reason", reason);
}

// Takes the type from the result itself, so a failed LoginInfo must still carry its loginType to
// be reported under the right one.
void ReportResult(const LoginInfo& info, std::string_view successEvent, std::string_view failEvent) {
    if (info.Succeeded()) {
        Report(successEvent, info.userInfo.loginType);
    } else {
        ReportFailure(failEvent, info.userInfo.loginType, info.loginMsg);
    }
}

/// A reply of success whose account cannot be kept is a failure, and passes on none of its data.
template <class Data>
VxServer::Callback<Data> RequiringUser(VxServer::Callback<Data> reply) {
    return [reply = std::move(reply)](int code, const std::string& message, const Data& data) {
        // Only a reply of success is checked, since a failed one need not name an account. A reply
        // with code 0 and an empty token reaches the callback as -1, "empty token by server." and
        // a default Data.
        const std::optional<std::string> flaw = code == 0 ? data.Flaw() : std::nullopt;
        if (flaw) {
            reply(-1, *flaw, Data{});
        } else {
            reply(code, message, data);
        }
    };
}

std::string BindLoginError(const std::string& message) {
    return "bind error from login :" + message;
}

// One failed bind sends two events: the first carries the bare message, the second the prefixed
// one.
void ReportBindFailure(VxLoginType type, const std::string& message) {
    ReportFailure(Names::VX_Click_Bind_Fail, type, message);
    ReportFailure(Names::VX_Click_Bind_Login_Fail, type, BindLoginError(message));
}

// The member pointer picks the interactive or the silent sign-in; the check before it and the
// answer after it are the same for both.
void SignInToGames(void (GamesSignIn::*signIn)(GamesSignIn::Done), const LoginCallback& action) {
    if (!VxGoogleServerUtils::IsGooglePlayServicesAvailable()) {
        // Answers before SignInToGames returns, so callers must have their state in place before
        // they call it.
        Invoke(action, LoginInfo{LOGIN_STATUS_FAILED,
                                 "The Google Play Service needs to be updated.",
                                 {.loginType = LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES}});
        return;
    }
    (App<GamesSignIn>().*signIn)([action](platform::SignInStatus status) {
        const platform::GamesPlayer player = App<GamesSignIn>().Player();
        // The type is fixed here, whichever one the caller asked for: a sign-in begun as
        // LOGIN_BY_GAMECENTER or as an automatic type goes on to the server as 9.
        const UserInfo user{.loginType = LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES,
                            .userID = player.id,
                            .nickName = player.displayName,
                            .photoUrl = player.imageUrl};
        const bool succeeded = status == platform::SignInStatus::Success;
        // The message is the name of the status, on success as well.
        Invoke(action,
               LoginInfo{succeeded ? LOGIN_STATUS_SUCC : LOGIN_STATUS_FAILED, std::string(EnumName(status)), user});
    });
}

}  // namespace

void VxAccountManager::Login(VxLoginType loginType, LoginCallback loginResultCallback) {
    // Set before SignIn, because a failed games sign-in can answer before SignIn returns.
    mLoginResultCallback = std::move(loginResultCallback);
    // Saved before the outcome is known, so AutoLogin repeats the type last tried, even if that
    // try failed.
    VxTools::SavePlayerPrefsInt(staticSaveKey_LastLoginType, static_cast<int>(loginType));
    SignIn(loginType);
    if (VxTools::IfFirstCheckPlayerPrefs(fmt::format("{0}_IfFirst", Names::VX_Login_CreateMLUserid))) {
        Report(Names::VX_Login_CreateMLUserid, loginType);
    }
    // A nested login reports itself first: when an automatic login goes on as a guest at once, the
    // event for "Guest" precedes the one for "GPGame".
    Report(Names::VX_Login_Enter, loginType);
}

// Ask IsCanAutoLogin first: it tests for the very key that is read here.
void VxAccountManager::AutoLogin(LoginCallback loginResultCallback) {
    Login(VxLoginType{VxTools::GetPlayerPrefsInt(staticSaveKey_LastLoginType)}, std::move(loginResultCallback));
}

bool VxAccountManager::IsCanAutoLogin() const {
    // Login writes this key and Logout deletes it, so this turns false after a logout but not
    // after a failed login.
    return VxTools::HasKey(staticSaveKey_LastLoginType);
}

// The automatic types leave out the shared callback, as they choose their own way on.
// LOGIN_BY_AUTO has no case and goes to the native side, as does a saved number that matches no
// member.
void VxAccountManager::SignIn(VxLoginType loginType) {
    const auto signedIn = [this](const LoginInfo& info) { ThirdLoginCallback(info); };
    switch (loginType) {
        case LOGIN_BY_GUESTER: return SignInAsGuest();
        case LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES:
        case LOGIN_BY_GAMECENTER: return ManuallyAuthenticate(signedIn);
        case LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES_AUTO:
        case LOGIN_BY_GAMECENTER_AUTO: return SignInAutomatically();
        default: return VxNativeInterface::Instance().Login(loginType, signedIn);
    }
}

void VxAccountManager::SignInAsGuest() {
    // A device ID kept from an earlier guest login spares the request to the native side.
    if (const std::string deviceId = VxTools::GetPlayerPrefsString(staticSaveKey_DeviceID); !deviceId.empty()) {
        GuestLogin(deviceId);
        return;
    }
    // Registers one waiting callback however often the player asks. Two calls before the reply
    // make two requests but one registration, since the second exchange returns true.
    if (!std::exchange(isAwaitingDeviceID, true)) {
        VxNativeCallback::AwaitDeviceID([this](const RspGaid& reply) {
            // Cleared before the login goes on, so that a later request can register again.
            isAwaitingDeviceID = false;
            GotDeviceIDCallback(reply.GetDeviceId());
        });
    }
    // Comes after the registration, so that even an immediate reply finds its callback.
    VxNativeInterface::Instance().GetDeviceID();
}

void VxAccountManager::SignInAutomatically() {
    // The stored type 0 is LOGIN_BY_GUESTER; the fallback of -1 keeps a device without an account
    // from passing for a guest.
    const bool hasGuestAccount = VxTools::GetPlayerPrefsInt(staticSaveKey_UserType, -1) == 0;
    if (hasGuestAccount) {
        // Must be set before Login: ServerLoginCallback consumes it to bind the guest to the games
        // identity.
        IsAutoBind = true;
        Login(LOGIN_BY_GUESTER, mLoginResultCallback);
        return;
    }
    // The caller's callback is captured as well, so the guest login below still answers this
    // caller if the member has been replaced by then.
    ManuallyAuthenticate([this, action = mLoginResultCallback](const LoginInfo& info) {
        if (info.Succeeded()) {
            ThirdLoginCallback(info);
        } else {
            Login(LOGIN_BY_GUESTER, action);
        }
    });
}

void VxAccountManager::GotDeviceIDCallback(const std::string& deviceId) {
    VxTools::SavePlayerPrefsString(staticSaveKey_DeviceID, deviceId);
    GuestLogin(deviceId);
}

// The device ID stands in as the identity's own id and is sent as third_uid; the account's user id
// comes back from the server.
void VxAccountManager::GuestLogin(const std::string& deviceId) {
    LoginByServer({.loginType = LOGIN_BY_GUESTER, .userID = deviceId});
}
void VxAccountManager::ManuallyAuthenticate(const LoginCallback& action) {
    SignInToGames(&GamesSignIn::SignInInteractively, action);
}
// BindAccount takes this silent way for the automatic bind, where the player has not asked to sign
// in.
void VxAccountManager::Authenticate(const LoginCallback& action) {
    SignInToGames(&GamesSignIn::SignInSilently, action);
}

void VxAccountManager::ThirdLoginCallback(const LoginInfo& info) {
    // These events cover the identity's sign-in alone; the server's answer has its own in
    // ServerLoginCallback. Guests skip this step.
    ReportResult(info, Names::VX_Login_Success, Names::VX_Login_Fail);
    if (info.Succeeded()) {
        LoginByServer(info.userInfo);
    } else {
        FinishLogin(info);
    }
}

void VxAccountManager::LoginByServer(const UserInfo& user) {
    // The server's login reply is not used for name, email or photo, so they are held here for
    // AdoptUser.
    HoldProfile(user);
    // third_uid is the identity's id, while user_id is the account stored so far, read before
    // AdoptUser can replace it.
    const EventParams args{{"user_type", static_cast<int>(user.loginType)},
                           {"third_uid", user.userID},
                           {"user_id", StoredUserId()},
                           {"third_token", user.token},
                           {"email", user.email},
                           {"photo_url", user.photoUrl},
                           {"display_name", user.nickName}};
    VxServer::Instance().Post<ServerBackLoginInfo>(
        Transport::loginPath, args,
        RequiringUser<ServerBackLoginInfo>(
            [this](int code, const std::string& message, const ServerBackLoginInfo& data) {
                ServerLoginCallback(code == 0, message, data);
            }));
}

void VxAccountManager::ServerLoginCallback(bool succeeded, const std::string& message,
                                           const ServerBackLoginInfo& data) {
    // The login type comes from the server's user_type, not from the type that was asked for.
    LoginInfo result{succeeded ? LOGIN_STATUS_SUCC : LOGIN_STATUS_FAILED,
                     message,
                     {.loginType = VxLoginType{data.user_type},
                      .userID = data.user_id,
                      .token = data.token,
                      .firstLogin = data.first_login}};
    // A login counts as successful only once its account is stored. Otherwise the result is
    // rebuilt with just the login type, so that no id or token of an unkept account gets out.
    if (succeeded && !AdoptUser(result)) {
        succeeded = false;
        result = LoginInfo{LOGIN_STATUS_FAILED, accountNotKept, {.loginType = result.userInfo.loginType}};
    }
    // Picks up the name, photo and email that AdoptUser added to the current user.
    if (succeeded) result.userInfo = *CurrUserInfo;

    // Reading the flag also clears it, so one login triggers one bind. The caller's answer then
    // waits for OnAutoBound.
    if (std::exchange(IsAutoBind, false)) {
        // The empty user id is never sent: with NO_FORCE, ThirdLoginCallbackForBind puts the
        // stored one in its place.
        BindAccount(LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES_AUTO, VxBindType::NO_FORCE, "",
                    [this, result](const BindInfo& bind) { OnAutoBound(result, bind); });
    } else {
        FinishLogin(result);
    }

    if (VxTools::IfFirstCheckPlayerPrefs(fmt::format("{0}_IfFirst_Result", Names::VX_Login_CreateMLUserid))) {
        ReportResult(result, Names::VX_Login_CreateMLUserid_Success, Names::VX_Login_CreateMLUserid_Fail);
    }
    ReportResult(result, Names::VX_Login_Enter_Success, Names::VX_Login_Enter_Fail);
    if (succeeded) VxAnalyticsManager::Instance().InitAdjust();
}

bool VxAccountManager::AdoptUser(const LoginInfo& result) {
    const UserInfo& user = result.userInfo;
    // Must be worked out before StoreAccount overwrites the saved id. With "A" saved and "B"
    // signing in it is true; with nothing saved it is false, so a first login shows no toast.
    const bool replacesAnother = VxTools::HasKey(staticSaveKey_UserID) && StoredUserId() != user.userID;
    if (!StoreAccount(user)) return false;
    if (replacesAnother && user.loginType != LOGIN_BY_GUESTER && !mLoginNickName.empty()) {
        VxSDKManager::Instance().ShowToast(VxTools::GetSwitchAccoutToast(mLoginNickName));
    }
    CurrUserInfo = user;
    VxNativeInterface::Instance().sendUserInfo2Native(result);
    VxAnalyticsManager::Instance().SetUserId(user.userID);

    // Without a name from the identity, as for a guest, the profile is fetched from the server.
    // That reply comes later, so this login's result may still lack a name. With a name, the
    // profile goes the other way, from the identity to the server.
    if (mLoginNickName.empty()) {
        AccountDetailByServer();
        return true;
    }
    CurrUserInfo->nickName = mLoginNickName;
    CurrUserInfo->photoUrl = mLoginPhotoUrl;
    CurrUserInfo->email = mLoginEmail;
    AccountUpdateByServer();
    return true;
}

// A failed or cancelled bind leaves the guest's login result as it was; only a conflict or a
// success changes it.
void VxAccountManager::OnAutoBound(LoginInfo result, const BindInfo& bind) {
    if (bind.bindStatus == BIND_CODE_SELECT) result.userIDs = bind.userIDs;
    // The bind itself has stored its user, with the type of the games sign-in, and made it the current one.
    if (bind.bindStatus == BIND_CODE_SUCC) {
        result.userInfo = bind.userInfo;
        // AdoptUser has already sent the guest to the native side, so the bound user is sent after
        // it.
        VxNativeInterface::Instance().sendUserInfo2Native(result);
    }
    FinishLogin(result);
}

void VxAccountManager::FinishLogin(const LoginInfo& result) const {
    // A copy, since the action may start another login.
    Invoke(LoginCallback(mLoginResultCallback), result);
}

void VxAccountManager::BindAccount(VxLoginType type, VxBindType isForce, const std::string& userId,
                                   BindCallback bindAccountCallback) {
    // Kept in members because the sign-in answers later, and with nothing but a LoginInfo.
    currBindType = isForce;
    currUserID = userId;
    currBindAccountCallback = std::move(bindAccountCallback);
    const auto signedIn = [this](const LoginInfo& info) { ThirdLoginCallbackForBind(info); };
    if (type == LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES || type == LOGIN_BY_GAMECENTER ||
        type == LOGIN_BY_GAMECENTER_AUTO) {
        ManuallyAuthenticate(signedIn);
    } else if (type == LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES_AUTO) {
        Authenticate(signedIn);
    } else {
        VxDebugger::LogError(
            fmt::format("BindAccount type:{} isForce:{} userId:{}", NameOf(type), EnumName(isForce), userId));
        VxNativeInterface::Instance().Login(type, signedIn);
    }
    Report(Names::VX_Click_Bind, type);
}

void VxAccountManager::ThirdLoginCallbackForBind(const LoginInfo& info) {
    if (info.Succeeded()) {
        // An unforced bind always applies to the stored account and ignores the id given to
        // BindAccount; a forced one sends that id.
        if (currBindType == VxBindType::NO_FORCE) currUserID = StoredUserId();
        CallBind2Server(info.userInfo, currBindType, currUserID, currBindAccountCallback);
        return;
    }
    ReportFailure(Names::VX_Click_Bind_Fail, info.userInfo.loginType, BindLoginError(info.loginMsg));
    ReportFailure(Names::VX_Click_Bind_Login_Fail, info.userInfo.loginType, BindLoginError(info.loginMsg));
    // Calls a copy, since the action may start another bind, which would replace the member while
    // it runs.
    Invoke(BindCallback(currBindAccountCallback), BindInfo{BIND_CODE_FAILED, info.loginMsg, info.userInfo});
}

void VxAccountManager::CallBind2Server(const UserInfo& user, VxBindType isForce, const std::string& userId,
                                       const BindCallback& action) {
    // bind_front copies the user and the callback, so a bind that starts meanwhile does not change
    // what this reply works with.
    BindByServer(user, isForce, userId, std::bind_front(&VxAccountManager::OnServerBound, this, user, action));
}

void VxAccountManager::OnServerBound(UserInfo user, const BindCallback& action, int code, const std::string& message,
                                     const ServerBackBindInfo& data) {
    // The server's id and token replace the identity's own, while the type, name, email and photo
    // stay. The parameter is a copy, so the caller's user is untouched.
    user.userID = data.user_id;
    user.token = data.token;
    const auto answer = [&](VxBindAccountStatus status) {
        Invoke(action, BindInfo{status, message, user, data.user_ids});
    };
    if (code != 0) {
        answer(BIND_CODE_FAILED);
        ReportBindFailure(user.loginType, message);
    } else if (data.user_ids.size() == 2) {
        // Nothing is stored on a conflict: the account before stays current until the player has
        // chosen.
        answer(BIND_CODE_SELECT);
        Report(Names::VX_Click_Bind_Conflict, user.loginType);
    } else if (!StoreAccount(user)) {
        // The server has bound it, but this device would go on with the account before: the bind did not happen here.
        Invoke(action, BindInfo{BIND_CODE_FAILED, accountNotKept, {.loginType = user.loginType}});
        ReportBindFailure(user.loginType, accountNotKept);
    } else {
        // Set before the answer, so that the callback already finds the bound user as the current
        // one.
        CurrUserInfo = user;
        answer(BIND_CODE_SUCC);
        Report(Names::VX_Click_Bind_Success, user.loginType);
        Report(Names::VX_Click_Bind_Login_Success, user.loginType);
        AccountUpdateByServer();
    }
}

void VxAccountManager::BindByServer(const UserInfo& user, VxBindType isForce, const std::string& userId,
                                    VxServer::Callback<ServerBackBindInfo> reply) {
    HoldProfile(user);
    const EventParams args{{"user_type", static_cast<int>(user.loginType)},
                           {"third_uid", user.userID},
                           {"user_id", userId},
                           {"is_force", static_cast<int>(isForce)},
                           {"third_token", user.token},
                           {"email", user.email},
                           {"photoUrl", user.photoUrl},
                           {"displayName", user.nickName}};
    // A reply of success gets through with either one usable account or exactly two usable user
    // ids, which is what OnServerBound tells apart by the size of user_ids.
    VxServer::Instance().Post(Transport::bindPath, args, RequiringUser(std::move(reply)));
}

// Empty values overwrite too, so a guest login clears the name of an earlier identity and
// AdoptUser does not mistake it for the guest's.
void VxAccountManager::HoldProfile(const UserInfo& user) {
    mLoginNickName = user.nickName;
    mLoginEmail = user.email;
    mLoginPhotoUrl = user.photoUrl;
}

void VxAccountManager::AccountDetailByServer() {
    const std::string userId = StoredUserId();
    VxServer::Instance().Post<ServerBackUserDetailInfo>(
        Transport::detailPath, {{"user_id", userId}},
        [this, userId](int code, const std::string&, const ServerBackUserDetailInfo& detail) {
            // The player may have logged out or switched while the request was under way.
            if (code != 0 || CurrUserInfo->userID != userId) return;
            CurrUserInfo->nickName = detail.nickname;
            CurrUserInfo->photoUrl = detail.avatar;
            CurrUserInfo->email = detail.email;
        });
}

// Sends the held profile under the stored user id, so it must run after StoreAccount. The reply is
// only logged: a failure undoes neither the login nor the bind.
void VxAccountManager::AccountUpdateByServer() const {
    const EventParams args{
        {"user_id", StoredUserId()}, {"nickname", mLoginNickName}, {"email", mLoginEmail}, {"avatar", mLoginPhotoUrl}};
    VxServer::Instance().Post<VxServer::NoData>(Transport::updatePath, args,
                                                [](int code, const std::string&, VxServer::NoData) {
                                                    VxDebugger::LogDebug(code == 0 ? "update success" : "update fail");
                                                });
}

void VxAccountManager::Logout(const Action& logoutCallback) {
    // The device ID is left in place, so the next guest login presents the same identity to the
    // server.
    for (const char* key : {staticSaveKey_LastLoginType, staticSaveKey_UserID, staticSaveKey_UserType})
        VxTools::DeleteKey(key);
    App<ProtectedStore>().Remove(staticSaveKey_Token);
    // ClearData keeps the login types, which the report at the end still needs.
    if (CurrUserInfo) CurrUserInfo->ClearData();
    // Runs after the stored account is gone but before the native logout is requested.
    Invoke(logoutCallback);
    VxNativeInterface::Instance().Logout({});
    if (CurrUserInfo) Report(Names::VX_Logout_Success, CurrUserInfo->loginType);
}

void VxAccountManager::DeleteAccount(DeleteCallback deleteAccountCallback) {
    DeleteAccountByServer([this, action = std::move(deleteAccountCallback)](int code, const std::string& text) {
        const std::string_view event = code == 0 ? Names::VX_Delete_Account_Success : Names::VX_Delete_Account_Fail;
        VxAnalyticsManager::Instance().TrackEvent(event, Names::VX_Account, event);
        // The local account goes only once the server has confirmed, and before the callback,
        // which thus finds the player logged out.
        if (code == 0) Logout();
        Invoke(action, code == 0 ? VxDeleteStatus::DELETE_ACCOUNT_SUCC : VxDeleteStatus::DELETE_ACCOUNT_FAILED, text);
    });
}

void VxAccountManager::DeleteAccountByServer(std::function<void(int, const std::string&)> result) {
    const std::string userId = StoredUserId();
    // Without a stored account the failure is reported at once, and no request is sent.
    if (userId.empty()) {
        result(-1, "empty userID by client.");
        return;
    }
    VxServer::Instance().Post<VxServer::NoData>(
        Transport::deletePath, {{"user_id", userId}},
        [userId, result = std::move(result)](int code, const std::string& message, VxServer::NoData) {
            // The text is the deleted user's id on success and the server's message otherwise. The
            // id is captured up front, as Logout clears the stored one.
            result(code, code == 0 ? userId : message);
        });
}

VxLoginType VxAccountManager::GetAccountType() const {
    // The type of the stored account, which can differ from the type last tried that AutoLogin
    // reads.
    return VxLoginType{VxTools::GetPlayerPrefsInt(staticSaveKey_UserType)};
}

std::vector<VxLoginType> VxAccountManager::AvailableLoginChannelList() const {
    // The fallback "0,2" offers guest and Google.
    const std::string channels =
        VxAnalyticsManager::Instance().GetRemoteConfigStr(staticOnlineKey_loginChannels, "0,2");
    std::vector<VxLoginType> types;
    for (const std::string_view part : Split(channels, ',')) {
        // Parts that are not numbers are dropped and spaces ignored: "0, x, 2" gives types 0 and
        // 2.
        if (const std::optional<int> number = ParseNumber<int>(Trim(part))) types.push_back(VxLoginType{*number});
    }
    return types;
}

// An automatic type shares the name of its manual one, so analytics count both together.
// LOGIN_BY_AUTO and numbers without a member fall to the default.
std::string_view VxAccountManager::GetLoginTypeString(VxLoginType type) {
    switch (type) {
        case LOGIN_BY_GUESTER: return "Guest";
        case LOGIN_BY_EMAIL: return "Email";
        case LOGIN_BY_GOOGLE: return "Google";
        case LOGIN_BY_FACEBOOK: return "Facebook";
        case LOGIN_BY_Apple: return "Apple";
        case LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES:
        case LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES_AUTO: return "GPGame";
        case LOGIN_BY_GAMECENTER:
        case LOGIN_BY_GAMECENTER_AUTO: return "GameCenter";
        default: return "Unknow";
    }
}

}  // namespace ember
