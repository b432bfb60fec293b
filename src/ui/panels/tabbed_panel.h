#pragma once

#include <optional>

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "foundation/presentation/ui.h"
#include "foundation/tables/kinds.h"

namespace ember {

/// A panel of three tabs, of which the second and third lie under a cover until their feature opens.
class TabbedPanel : public UI {
public:
    Ref<Node> headNode_1, headNode_2, headNode_3;
    Ref<Toggle> panel_1_Toggle, panel_2_Toggle, panel_3_Toggle;
    Ref<Node> panel_1, panel_2, panel_3;
    Ref<Button> LockBtn_2, LockBtn_3, closeBtn;

    FIELDS(UI, headNode_1, headNode_2, headNode_3, panel_1_Toggle, panel_2_Toggle, panel_3_Toggle, panel_1, panel_2,
           panel_3, LockBtn_2, LockBtn_3, closeBtn)

    void UpdateContent() override { SwitchPanel(true); }
    /// Shows and refreshes the tab that is on. `value` is a toggle's new state; turning one off changes nothing.
    void SwitchPanel(bool value);
    void CloseAllHeadNode();

protected:
    static constexpr int tabCount = 3;

    TabbedPanel(LockType secondLock, LockType thirdLock) : secondLock(secondLock), thirdLock(thirdLock) {}

    void OnCreate() override;
    void UpdateCovers();
    /// Counted from 0.
    std::optional<int> OpenTab() const;
    virtual void UpdateTab(int tab) = 0;
    /// Told when a tab turns on, and also when it turns off.
    virtual void OnTabToggled(int /*tab*/) {}

private:
    Toggle& ToggleOf(int tab) const;

    LockType secondLock;
    LockType thirdLock;
};

}  // namespace ember
