#include "services/demo/vx_login_demo_view.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "services/core/vx_debugger.h"
#include "services/core/vx_sdk_manager.h"
#include "services/demo/vx_toast.h"

namespace ember {
namespace {

using enum VxLoginType;
using Demo = VxLoginDemoView;

/// Which handler the button of each id calls.
constexpr std::pair<const char*, void (Demo::*)()> wiring[] = {
    {"guestLoginBtn", &Demo::ButtonEvent_GuestLogin},
    {"googleLoginBtn", &Demo::ButtonEvent_GoogleLogin},
    {"fbLoginBtn", &Demo::ButtonEvent_FBLogin},
    {"appleLoginBtn", &Demo::ButtonEvent_AppleLogin},
    {"autoLoginBtn", &Demo::ButtonEvent_AutoLogin},
    {"pgsLoginBtn", &Demo::ButtonEvent_PGSLogin},
    {"pgsAutoLoginBtn", &Demo::ButtonEvent_PGSAutoLogin},
    {"gameCenterLoginBtn", &Demo::ButtonEvent_GameCenterLogin},
    {"gameCenterAutoLoginBtn", &Demo::ButtonEvent_GameCenterAutoLogin},
    {"bindAccountGP", &Demo::ButtonEvent_BindGPAccount},
    {"bindAccountApple", &Demo::ButtonEvent_BindAppleAccount},
    {"bindAccountPGS", &Demo::ButtonEvent_BindPGSAccount},
    {"forceBind01", &Demo::ButtonEvent_ForceBindAccount01},
    {"forceBind02", &Demo::ButtonEvent_ForceBindAccount02},
    {"logoutBtn", &Demo::ButtonEvent_Logout},
    {"deleteBtn", &Demo::ButtonEvent_DeleteAccount},
    {"currentAccountBtn", &Demo::ButtonEvent_GetCurrentAccount},
    {"accountMenuBtn", &Demo::ButtonEvent_OnOpenAccountMenu},
    {"closeBtn", &Demo::ButtonEvent_Back},
};

VxSDKManager& Sdk() {
    return VxSDKManager::Instance();
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

}  // namespace

void VxLoginDemoView::OnBound() {
    for (const auto& [id, handler] : wiring) {
        const Node* node = GetNode().Find(id);
        Button* button = node ? node->Get<Button>() : nullptr;
        if (!button) throw std::invalid_argument(fmt::format("there is no button \"{}\"", id));
        button->onClick.Add(this, std::bind_front(handler, this));
    }
}

void VxLoginDemoView::OnStart() {
    VxDebugger::LogDebug("VxLoginDemoView Start");
    // The package keeps these, and may answer after the scene has gone.
    _loginAction = [self = Ref(this)](const LoginInfo& info) {
        if (self.IsAlive()) self->OnLoginAnswer(info);
    };
    _bindAccountCallback = [self = Ref(this)](const BindInfo& info) {
        if (self.IsAlive()) self->OnBindAnswer(info);
    };
}

void VxLoginDemoView::OpenWithLoginScreen(bool withLoginScreen) {
    hasLoginScreen = withLoginScreen;
    ShowPanel(hasLoginScreen ? mLoginScreenView : mNoLoginScreenView);
    RefershBindBtns();
    if (!hasLoginScreen) return;
    for (const VxLoginType type : Sdk().AvailableLoginChannelList())
        VxDebugger::LogDebug("Available login Type : " + NameOf(type));
}

void VxLoginDemoView::EnterGame() {
    ShowPanel(mGameView);
}

void VxLoginDemoView::ShowPanel(Ref<Node> panel) {
    SetActive(true);
    for (const Ref<Node>& each : {mLoginScreenView, mNoLoginScreenView, mGameView}) each->SetActive(each == panel);
}

void VxLoginDemoView::SetCurrAccountText() {
    if (const UserInfo* user = Sdk().GetCurrAccountInfo()) {
        currAccountText->SetText("UserID : " + user->userID + " , loginType : " + NameOf(user->loginType));
    }
}

void VxLoginDemoView::SetBindAccountText() {
    bindAccountText->SetText(userIDs.size() == 2 ? "UserID1 : " + userIDs[0] + " , UserID2 : " + userIDs[1] : "null");
}

void VxLoginDemoView::RefershBindBtns() {
    const UserInfo* user = Sdk().GetCurrAccountInfo();
    if (!user) return;
    ShowForceButtons(false);
    if (user->loginType == LOGIN_BY_GUESTER) {
        bindAccountGP->SetActive(true);
        bindAccountPGS->SetActive(true);
    } else {
        HideBindButtons();
    }
}

void VxLoginDemoView::HideBindButtons() {
    for (const Ref<Button>& button : {bindAccountGP, bindAccountApple, bindAccountPGS}) button->SetActive(false);
}

void VxLoginDemoView::ShowForceButtons(bool shown) {
    forceBind01->SetActive(shown);
    forceBind02->SetActive(shown);
}

void VxLoginDemoView::OnLoginAnswer(const LoginInfo& info) {
    const UserInfo& user = info.userInfo;
    VxDebugger::LogDebug(fmt::format("login status:{} type:{} msg:{} userId:{}", NameOf(info.loginStatus),
                                     NameOf(user.loginType), info.loginMsg, user.userID));
    if (!info.userIDs.empty())
        VxDebugger::LogDebug("登陆成功了，sdk尝试了自动绑定， userIds = " + Joined(info.userIDs));

    if (!info.Succeeded()) {
        _userId.clear();
        _token.clear();
        _userType = LOGIN_BY_GUESTER;
        VxToast::ShowToast("登陆失败:" + info.loginMsg);
        OpenWithLoginScreen(hasLoginScreen);
        return;
    }
    _userId = user.userID;
    _userType = user.loginType;
    _token = user.token;
    EnterGame();
    VxToast::ShowToast("登陆成功");
    SetCurrAccountText();
    RefershBindBtns();
}

void VxLoginDemoView::OnBindAnswer(const BindInfo& info) {
    const UserInfo& user = info.userInfo;
    VxDebugger::LogDebug(fmt::format("bind status:{} type:{} msg:{} userId:{} userIds:{}", NameOf(info.bindStatus),
                                     NameOf(user.loginType), info.bindMsg, user.userID, Joined(info.userIDs)));

    if (info.bindStatus == VxBindAccountStatus::BIND_CODE_SELECT) {
        VxDebugger::LogDebug("绑定回调 - 选择界面");
        userIDs = info.userIDs;
        ShowForceButtons(true);
        HideBindButtons();
        SetBindAccountText();
    } else if (info.bindStatus != VxBindAccountStatus::BIND_CODE_SUCC) {
        VxToast::ShowToast("绑定失败 " + info.bindMsg);
    } else if (user.userID == _userId) {
        VxDebugger::LogDebug("绑定回调 - 绑定成功");
        ShowForceButtons(false);
        HideBindButtons();
        SetBindAccountText();
        VxToast::ShowToast("绑定成功");
    } else {
        VxDebugger::LogDebug("绑定回调 - 绑定成功 - 重新登陆 userId:" + user.userID + " _userId:" + _userId);
        VxToast::ShowToast("切换账号");
    }
}

void VxLoginDemoView::Login(VxLoginType type) {
    _loginType = type;
    Sdk().Login(_loginType, _loginAction);
}

void VxLoginDemoView::Bind(VxLoginType type) {
    Sdk().BindAccount(type, _bindAccountCallback);
}

void VxLoginDemoView::ForceBind(size_t choice) {
    VxDebugger::LogDebug("ButtonEvent_ForceBindAccount");
    if (choice < userIDs.size()) Sdk().ForceBindAccount(userIDs[choice], _bindAccountCallback);
}

void VxLoginDemoView::ButtonEvent_GuestLogin() {
    VxDebugger::LogDebug("ButtonEvent_GuestLogin");
    Login(LOGIN_BY_GUESTER);
}
void VxLoginDemoView::ButtonEvent_GoogleLogin() {
    VxDebugger::LogDebug("ButtonEvent_GoogleLogin");
    Login(LOGIN_BY_GOOGLE);
}
void VxLoginDemoView::ButtonEvent_FBLogin() {
    VxDebugger::LogDebug("ButtonEvent_FBLogin");
    Login(LOGIN_BY_FACEBOOK);
}
void VxLoginDemoView::ButtonEvent_AppleLogin() {
    VxDebugger::LogDebug("ButtonEvent_AppleLogin");
    Login(LOGIN_BY_Apple);
}
void VxLoginDemoView::ButtonEvent_AutoLogin() {
    VxDebugger::LogDebug("ButtonEvent_AutoLogin");
    Sdk().AutoLogin();
}
void VxLoginDemoView::ButtonEvent_PGSLogin() {
    Log::Info("PGS Login start");
    Login(LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES);
}
void VxLoginDemoView::ButtonEvent_PGSAutoLogin() {
    Log::Info("PGS Auto Login start");
    Login(LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES_AUTO);
}
void VxLoginDemoView::ButtonEvent_GameCenterLogin() {
    Log::Info("GameCenter Login start");
    Login(LOGIN_BY_GAMECENTER);
}
void VxLoginDemoView::ButtonEvent_GameCenterAutoLogin() {
    Log::Info("GameCenter Auto Login start");
    Login(LOGIN_BY_GAMECENTER_AUTO);
}
void VxLoginDemoView::ButtonEvent_BindGPAccount() {
    VxDebugger::LogDebug("ButtonEvent_BindAccount");
    Bind(LOGIN_BY_GOOGLE);
}
void VxLoginDemoView::ButtonEvent_BindAppleAccount() {
    VxDebugger::LogDebug("ButtonEvent_BindAppleAccount");
    Bind(LOGIN_BY_Apple);
}
void VxLoginDemoView::ButtonEvent_BindPGSAccount() {
    VxDebugger::LogDebug("ButtonEvent_BindPGSAccount");
    Bind(LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES);
}
void VxLoginDemoView::ButtonEvent_Logout() {
    VxDebugger::LogDebug("ButtonEvent_Logout");
    Sdk().Logout();
}

void VxLoginDemoView::ButtonEvent_DeleteAccount() {
    VxDebugger::LogDebug("ButtonEvent_DeleteAccount");
    Sdk().DeleteAccount([](VxDeleteStatus status, const std::string& message) {
        VxDebugger::LogDebug("Delete account callback status:" + NameOf(status) + "msg:" + message);
    });
}

void VxLoginDemoView::ButtonEvent_GetCurrentAccount() {
    const UserInfo* current = Sdk().GetCurrAccountInfo();
    const UserInfo user = current ? *current : UserInfo();
    Log::Info("ButtonEvent_GetCurrentAccount, userID :" + user.userID + " , loginType : " + NameOf(user.loginType));
    SetCurrAccountText();
}

void VxLoginDemoView::ButtonEvent_OnOpenAccountMenu() {
    Log::Info("GameCenter Login start");
    Sdk().OpenAccountMenu(LOGIN_BY_GOOGLE, [](bool switchAccount, bool deleteAccount, const std::string& userId) {
        VxDebugger::LogDebug(fmt::format("account menu switchAccount:{}  deleteaAccount:{} userId:{}", switchAccount,
                                         deleteAccount, userId));
    });
}

void VxLoginDemoView::ButtonEvent_Back() {
    VxDebugger::LogDebug("ButtonEvent_ShowLoginScreen");
    SetActive(false);
}

}  // namespace ember
