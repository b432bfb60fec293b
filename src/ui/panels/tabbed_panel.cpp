/*
 * Keeps one head and one panel visible according to which toggle is on. A toggle's change first
 * tells the subclass and then goes to SwitchPanel, which asks OpenTab for the tab and lets
 * UpdateTab fill it. The covers follow the lock event separately.
 */
#include "ui/panels/tabbed_panel.h"

#include <array>

#include "engine/widgets/layout.h"
#include "foundation/foundation.h"
#include "ui/parts/looks.h"

namespace ember {

void TabbedPanel::OnCreate() {
    Listen(EventCode::OnUpdataLockData, &TabbedPanel::UpdateCovers);
    CloseOnTap(closeBtn);
    OnTapSilent(LockBtn_2, [this] { ShowUnlockTip(secondLock); });
    OnTapSilent(LockBtn_3, [this] { ShowUnlockTip(thirdLock); });
    for (int tab = 0; tab < tabCount; ++tab) {
        OnToggle(ToggleOf(tab), [this, tab](bool isOn) {
            OnTabToggled(tab);
            SwitchPanel(isOn);
        });
    }
}

void TabbedPanel::UpdateCovers() {
    LockBtn_2->SetActive(UserDataGet::GetIsLock(secondLock));
    LockBtn_3->SetActive(UserDataGet::GetIsLock(thirdLock));
}

Toggle& TabbedPanel::ToggleOf(int tab) const {
    // `tab` must be from 0 to 2, as the index is not checked.
    return *std::array{panel_1_Toggle, panel_2_Toggle, panel_3_Toggle}[tab];
}

std::optional<int> TabbedPanel::OpenTab() const {
    for (int tab = 0; tab < tabCount; ++tab) {
        // The lowest tab wins if several toggles are on at once.
        if (ToggleOf(tab).IsOn()) return tab;
    }
    return std::nullopt;
}

void TabbedPanel::SwitchPanel(bool value) {
    const auto tab = OpenTab();
    if (!value || !tab) return;
    Node& head = *std::array{headNode_1, headNode_2, headNode_3}[*tab];
    CloseAllHeadNode();
    head.SetActive(true);
    // The layout is rebuilt after the head is made active. With the second toggle on, `tab` is 1,
    // so headNode_2 and panel_2 are shown.
    RebuildLayout(head);
    panel_1->SetActive(tab == 0);
    panel_2->SetActive(tab == 1);
    panel_3->SetActive(tab == 2);
    UpdateTab(*tab);
}

void TabbedPanel::CloseAllHeadNode() {
    for (const Ref<Node>& head : {headNode_1, headNode_2, headNode_3}) head->SetActive(false);
}

}  // namespace ember
