/*
 * Wires the title page's buttons to the game manager and opens the battle page.
 */
#include "ui/panels/pages.h"

#include "battle/game_manager.h"

namespace ember {

void GameUI::ShowUI() {
    // Sets full size before opening, so a scale left from earlier does not carry over.
    allUI->scale = {1, 1};
    OpenUI();
}

void MainPageUI::OnCreate() {
    OnTap(settingBtn, [this] { OpenSettingClick(); });
    OnTap(storeBtn, [this] { OpenStoreClick(); });
    OnTap(startBtn, [this] { StartGameClick(); });
}

void MainPageUI::OpenSettingClick() {
    Manager().settingUI->ShowUI();
}

void MainPageUI::OpenStoreClick() {
    Manager().storeUI->ShowUI();
}

void MainPageUI::StartGameClick() {
    Manager().StartGame();
}

}  // namespace ember
