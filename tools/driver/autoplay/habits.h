#pragma once

#include "battle/game_manager.h"
#include "driver/autoplay/hands.h"
#include "foundation/foundation.h"
#include "ui/hud/panel_btn_controller.h"

// The scripted player's habits. Each starts with the battle in plain view, and answers false, having touched nothing,
// when it sees no reason to act. It may leave panels open, and gives up quietly when a dialog gets in its way.
namespace ember::autoplay {

// battle_habits.cpp
bool FollowTutorial(Hands& hands);
bool StartNextLevel(Hands& hands);
bool LaunchSword(Hands& hands);
bool CastSkill(Hands& hands);
bool RetryBoss(Hands& hands);

// forge_habits.cpp
bool Forge(Hands& hands);
bool BuySword(Hands& hands);
bool Mine(Hands& hands);

// upgrade_habits.cpp
bool Train(Hands& hands);
bool StudySkills(Hands& hands);
bool RaiseAffinity(Hands& hands);
bool RerollSwordAffixes(Hands& hands);
bool RerollAffinityAffixes(Hands& hands);

// outfit_habits.cpp
bool DrawOutfits(Hands& hands);
bool Dress(Hands& hands);
bool Salvage(Hands& hands);

// venture_habits.cpp
bool ClimbTower(Hands& hands);
bool TakeChallenge(Hands& hands);
bool FightDailyBoss(Hands& hands);

// bonus_habits.cpp
bool ClaimTask(Hands& hands);
bool SignIn(Hands& hands);
bool ClaimOnlineBonus(Hands& hands);
bool CollectIdleIncome(Hands& hands);

// video_habits.cpp
bool WatchBestVideo(Hands& hands);

/// A controller of the battle's interface.
template <class T>
T& Hud() {
    Ref<T>& known = App<Ref<T>>();
    if (!known) known = Manager().gameUI->GetNode().GetInChildren<T>();
    return *known;
}

/// Opens one of the five features by its button. Null when it has not opened.
template <class Panel>
Panel* OpenFeature(Hands& hands, Ref<Button> PanelBtnController::*button, const Ref<UI>& panel) {
    return hands.Open(Hud<PanelBtnController>().*button, panel) ? panel.As<Panel>().Get() : nullptr;
}

/// The `Row` among the children of `list` that passes the test, or null.
template <class Row, class Test>
Row* FindRow(const Node& list, Test test) {
    for (const auto& child : list.Children()) {
        if (Row* row = child->Get<Row>(); row && test(*row)) return row;
    }
    return nullptr;
}

}  // namespace ember::autoplay
