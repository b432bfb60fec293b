/*
 * Turns launch parameters into a flag for the whole run and lets the player claim a gift once that
 * flag is set. OnShowOneParam sets the flag, ShowUI reads it to show one of two buttons, and Claim
 * pays and closes the panel.
 */
#include "screens/bonus/entry_bonus_panel.h"

#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/storage/preferences.h"
#include "foundation/foundation.h"
#include "ui/dialogs/reward_group_panel.h"
#include "ui/hud/left_ui_controller.h"

namespace ember {

void EntryBonusPanel::OnCreate() {
    CloseOnTap(closeBtn);
    OnTap(goToEntryBtn, [] {});
    OnTap(getBonusBtn, [this] { Claim(); });
}

void EntryBonusPanel::OnShowOneParam(const LaunchParameters& parameters) {
    const auto log = [](std::string_view line) { _QelLog::Print("EntryBonusPanel", line); };
    const auto holds = [&](const std::string& key, std::string_view value) {
        // The contains check comes first because at throws on an absent key.
        return parameters.contains(key) && parameters.at(key) == value;
    };
    log("检查用户是否从侧边栏功能进入");
    // Either pair alone is enough: launch_from=homepage passes even with no location.
    if (!holds("launch_from", "homepage") && !holds("location", "sidebar_card")) return log("用户不是从侧边栏功能进入");
    log("from side come in");
    log("用户是从侧边栏功能进入");
    GameSet::instance().IsFromSideBar = true;
}

void EntryBonusPanel::ShowUI() {
    UIAni();
    goToEntryBtn->SetActive(!GameSet::instance().IsFromSideBar);
    getBonusBtn->SetActive(GameSet::instance().IsFromSideBar);
}

void EntryBonusPanel::Claim() {
    // The amounts stand for money, jade, souls and raffle tickets, so this pays 300 souls.
    ShowRewards({0, 0, 300, 0});
    App<Preferences>().SetInt("HasGotSideBarReward", 1);
    SDKManager::SendEvent("Sidebar_Claim");
    GameSet::instance().leftUIController->SDKCheck();
    CloseMe();
}

}  // namespace ember
