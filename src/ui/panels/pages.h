#pragma once

#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// The page that holds the battle's interface.
class GameUI : public UI {
public:
    using UI::ShowUI;
    void ShowUI() override;
};

/// A title page with the ways into the game, the settings and the store page.
class MainPageUI : public UI {
public:
    Ref<Button> settingBtn, storeBtn, startBtn;

    FIELDS(UI, settingBtn, storeBtn, startBtn)

    void OpenSettingClick();
    void OpenStoreClick();
    void StartGameClick();

private:
    void OnCreate() override;
};

// Panels that only pop in and close.
class StoreUI : public UI {};
class GameOverUI : public UI {};
class AutoAttackPanel : public UI {};
class MoneyUpPanel : public UI {};
class PowerUpPanel : public UI {};
class SpeedUpPanel : public UI {};
class FriendPanel : public UI {};
class ExerclsePanel : public UI {};

}  // namespace ember
