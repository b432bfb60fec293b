#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "platform/json.h"

namespace ember::sandbox {

/// The native layer's account menu. It asks the package to link, switch or delete, and shows what came of it.
class SandboxAccountMenu : public Component {
public:
    Ref<Text> nameText, userText, statusText;
    /// One of these pages shows at a time.
    Ref<Node> actions, conflict, confirmation, busy;
    Ref<Button> bindBtn, switchBtn, deleteBtn, confirmBtn, backBtn, closeBtn;
    std::vector<Ref<Button>> choiceBtn;

    static void Open(const Json& user);

    // The package's answers.
    void OnLinked(const Json& bindInfo);
    void OnSwitched(const Json& loginInfo);
    void OnDeleted(const Json& result);

    FIELDS(Component, nameText, userText, statusText, actions, conflict, confirmation, busy, bindBtn, switchBtn,
           deleteBtn, confirmBtn, backBtn, closeBtn, choiceBtn)

private:
    void OnCreate() override;
    void ShowUser(const Json& user);
    void ShowPage(Ref<Node> page, std::string_view statusTerm);
    void Ask(int code, std::string data);
    void Link(bool force, const std::string& chosenId);
    void Close(bool deleted);

    /// The login type to link or switch to.
    int otherLoginType = 0;
    std::string userId;
    std::vector<std::string> choices;
    bool switched = false;
};

}  // namespace ember::sandbox
