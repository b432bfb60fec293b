#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "services/account/account_types.h"

namespace ember {

/// A sample screen that shows how a game drives sign-in, binding, logout, deletion and the account menu.
class VxLoginDemoView : public Component {
public:
    Ref<Node> mLoginScreenView, mNoLoginScreenView, mGameView;
    Ref<Button> bindAccountGP, bindAccountApple, bindAccountPGS;
    /// The two choices of a bind conflict.
    Ref<Button> forceBind01, forceBind02;
    Ref<Text> currAccountText, bindAccountText;

    void OpenWithLoginScreen(bool withLoginScreen);
    void EnterGame();
    void SetCurrAccountText();
    void SetBindAccountText();
    void RefershBindBtns();

    void ButtonEvent_GuestLogin();
    void ButtonEvent_GoogleLogin();
    void ButtonEvent_FBLogin();
    void ButtonEvent_AppleLogin();
    void ButtonEvent_AutoLogin();
    void ButtonEvent_PGSLogin();
    void ButtonEvent_PGSAutoLogin();
    void ButtonEvent_GameCenterLogin();
    void ButtonEvent_GameCenterAutoLogin();
    void ButtonEvent_BindGPAccount();
    void ButtonEvent_BindAppleAccount();
    void ButtonEvent_BindPGSAccount();
    void ButtonEvent_ForceBindAccount01() { ForceBind(0); }
    void ButtonEvent_ForceBindAccount02() { ForceBind(1); }
    void ButtonEvent_Logout();
    void ButtonEvent_DeleteAccount();
    void ButtonEvent_GetCurrentAccount();
    void ButtonEvent_OnOpenAccountMenu();
    void ButtonEvent_Back();

    FIELDS(Component, mLoginScreenView, mNoLoginScreenView, mGameView, bindAccountGP, bindAccountApple, bindAccountPGS,
           forceBind01, forceBind02, currAccountText, bindAccountText)

private:
    void OnBound() override;
    void OnStart() override;
    void Login(VxLoginType type);
    void Bind(VxLoginType type);
    void ForceBind(size_t choice);
    void OnLoginAnswer(const LoginInfo& info);
    void OnBindAnswer(const BindInfo& info);
    void ShowPanel(Ref<Node> panel);
    void HideBindButtons();
    void ShowForceButtons(bool shown);

    bool hasLoginScreen = false;
    std::string _userId;
    std::string _token;
    VxLoginType _userType = VxLoginType::LOGIN_BY_GUESTER;
    /// Of the last login that was asked for.
    VxLoginType _loginType = VxLoginType::LOGIN_BY_GUESTER;
    LoginCallback _loginAction;
    BindCallback _bindAccountCallback;
    /// The two users that a bind conflict offered.
    std::vector<std::string> userIDs;
};

}  // namespace ember
