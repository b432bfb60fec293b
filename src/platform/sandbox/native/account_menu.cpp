/*
 * Runs the account menu as a set of pages, of which one shows at a time. A button sends a request
 * code to the package through `NativeLayer::Reply` and puts up the busy page. The answer comes
 * back through `OnLinked`, `OnSwitched` or `OnDeleted`, which choose the next page. The menu
 * remembers whether the user changed at any point, and `Close` reports that to the package before
 * the menu is destroyed.
 */
#include "platform/sandbox/native/account_menu.h"

#include "engine/language/language.h"
#include "platform/device/vx_interactive_protocol.h"
#include "platform/sandbox/native/native_layer.h"
#include "platform/sandbox/screen.h"

namespace ember::sandbox {
namespace {

using Protocol = VxInteractiveProtocol;

constexpr int guestType = 0;
constexpr int webSignInType = 2;
constexpr int succeeded = 0;
/// The bind status of a sign-in that belongs to another user already. Only it offers the two users.
constexpr int toChoose = 2;

}  // namespace

void SandboxAccountMenu::Open(const Json& user) {
    auto& menu = OpenScreen<SandboxAccountMenu>("sandbox-account-menu");
    // The package names the other type only for the first user that opens the menu.
    const int other = user["otherLoginType"].Int();
    // A guest type is no target for linking, and a missing entry is treated as one. So 0 becomes
    // 2, while another type, say 5, stays 5.
    menu.otherLoginType = other == guestType ? webSignInType : other;
    menu.ShowUser(user);
    menu.ShowPage(menu.actions, "Sandbox_Account_Hint");
}

void SandboxAccountMenu::OnCreate() {
    // The first attempt is not forced and names no user. Only a choice on the conflict page sends
    // a forced one.
    bindBtn->onClick.Add(this, [this] { Link(false, ""); });
    switchBtn->onClick.Add(this, [this] { Ask(Protocol::RESP_LOGIN_CHANGE_ACCOUNT, ToText(otherLoginType)); });
    deleteBtn->onClick.Add(this, [this] { ShowPage(confirmation, "Sandbox_Account_DeleteWarning"); });
    confirmBtn->onClick.Add(this, [this] { Ask(Protocol::RESP_LOGIN_DEL_ACCOUNT, ""); });
    backBtn->onClick.Add(this, [this] { ShowPage(actions, "Sandbox_Account_Hint"); });
    closeBtn->onClick.Add(this, [this] { Close(false); });
    // `choices` is read at the click, not here, where it is still empty. `OnLinked` fills it
    // before it shows the page with these buttons.
    for (size_t i = 0; i < choiceBtn.size(); ++i)
        choiceBtn[i]->onClick.Add(this, [this, i] { Link(true, choices.at(i)); });
}

void SandboxAccountMenu::ShowUser(const Json& user) {
    const bool isGuest = user["loginType"].Int() == guestType;
    const std::string name = user["nickName"].Text();
    userId = user["userID"].Text();
    nameText->SetText(name.empty() ? Translate("Sandbox_Account_Guest") : name);
    userText->SetText(userId);
    bindBtn->SetActive(isGuest);
}

void SandboxAccountMenu::ShowPage(Ref<Node> page, std::string_view statusTerm) {
    for (const Ref<Node>& each : {actions, conflict, confirmation, busy}) each->SetActive(each == page);
    statusText->SetText(Translate(statusTerm));
}

void SandboxAccountMenu::Ask(int code, std::string data) {
    // The busy page must come before the reply. In a scripted run the reply is delivered within
    // the call, so an answer may already have chosen its page, which the busy page would then
    // cover.
    ShowPage(busy, "Sandbox_Wait");
    App<NativeLayer>().Reply(code, std::move(data));
}

void SandboxAccountMenu::Link(bool force, const std::string& chosenId) {
    const Json request =
        Json::Object({{"loginType", otherLoginType}, {"bindType", force ? 1 : 0}, {"userId", chosenId}});
    Ask(Protocol::RESP_LOGIN_BIND_ACCOUNT, request.Dump());
}

void SandboxAccountMenu::OnLinked(const Json& bindInfo) {
    const int status = bindInfo["bindStatus"].Int();
    choices = bindInfo["userIDs"].Texts();
    if (status == succeeded) {
        // Compared before `ShowUser` overwrites `userId`. Linking user "A" and getting "A" back is
        // no switch; getting "B" back is one. The flag is only ever added to, so a later link
        // cannot clear it.
        switched |= bindInfo["userInfo"]["userID"].Text() != userId;
        ShowUser(bindInfo["userInfo"]);
        ShowPage(actions, "Sandbox_Account_Linked");
    } else if (status == toChoose && choices.size() == choiceBtn.size()) {
        // Reached only with exactly one id for each button, so no button lacks a choice. Another
        // count is shown as a failure.
        for (size_t i = 0; i < choices.size(); ++i) choiceBtn[i]->GetNode().GetInChildren<Text>()->SetText(choices[i]);
        ShowPage(conflict, "Sandbox_Account_Conflict");
    } else {
        ShowPage(actions, "Sandbox_Account_Failed");
    }
}

void SandboxAccountMenu::OnSwitched(const Json& loginInfo) {
    const bool signedIn = loginInfo["loginStatus"].Int() == succeeded;
    // A failure leaves the flag as it was, so an earlier switch is still reported at the close.
    switched |= signedIn;
    // The package logs out first, so after a failure nobody is signed in.
    ShowUser(signedIn ? loginInfo["userInfo"] : Json());
    ShowPage(actions, signedIn ? "Sandbox_Account_Switched" : "Sandbox_Account_Failed");
}

void SandboxAccountMenu::OnDeleted(const Json& result) {
    // Only 1 means that the account is gone, and then the menu closes by itself. Otherwise it
    // stays open for another try.
    if (result.Int() == 1) {
        Close(true);
    } else {
        ShowPage(actions, "Sandbox_Account_Failed");
    }
}

void SandboxAccountMenu::Close(bool deleted) {
    // `userId` belongs to the user shown last, who may differ from the one the menu was opened
    // for.
    const Json news = Json::Object({{"isSwitchAccount", switched}, {"isDelAccount", deleted}, {"userId", userId}});
    App<NativeLayer>().Reply(Protocol::RESP_LOGIN_EVENT_CALLBACK, news.Dump());
    Destroy();
}

}  // namespace ember::sandbox
