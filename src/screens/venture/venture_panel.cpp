/*
 * Runs the three venture tabs and the way from them into a fight and back. Each tab is rebuilt
 * from the saved venture data when it is updated, so a win changes that data first and then calls
 * Reopen. Tower and challenge stages start through EnterStage with callbacks of their own, while
 * the boss tab starts its fight in FightBoss and settles it in WinBoss. The boss tab also keeps
 * the reward it last showed, and that is what a win pays.
 */
#include "screens/venture/venture_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "battle/enemies/venture_panel_boss_camera_controller.h"
#include "battle/game_manager.h"
#include "battle/levels/enemies_controller.h"
#include "engine/core/random.h"
#include "engine/language/language.h"
#include "engine/widgets/layout.h"
#include "foundation/foundation.h"
#include "screens/venture/venture_ui_1.h"
#include "ui/dialogs/reward_group_panel.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {

constexpr int towerRows = 20;
constexpr int clearedRowsShown = 10;
// Upper limit of the boss's resistance, in percent.
constexpr int mostResist = 40;

VenturePanelBossCameraController& Preview() {
    return *Manager().VentureCameraController;
}

}  // namespace

VenturePanel& VentureHub() {
    return *Manager().venturePanel.As<VenturePanel>();
}

void VenturePanel::OnCreate() {
    GameSet::instance().venturePanel = this;
    TabbedPanel::OnCreate();
    OnTap(panel_3_YesBtn, [this] { FightBoss(); });
    SwitchPanel(true);
    Listen(EventCode::OnMainTimerTrigger, &VenturePanel::OnMainTimerTrigger);
}

void VenturePanel::ShowUI() {
    UIAni();
    UpdateCovers();
    SwitchPanel(true);
}

// The boss tab switches the preview camera on, so every way out through here switches it off,
// including the start of a fight.
void VenturePanel::CloseMe() {
    Preview().SwitchCam(false);
    UI::CloseMe();
}

void VenturePanel::UpdateTab(int tab) {
    // The tab counts from 0 and indexes both arrays unchecked, so their order has to match the
    // tabs.
    constexpr std::array updates{&VenturePanel::UpdatePanel_1, &VenturePanel::UpdatePanel_2,
                                 &VenturePanel::UpdatePanel_3};
    (this->*updates[tab])();
    SDKManager::SendEvent(std::array{"Tower_Show", "DailyChallenge_Show", "Boss_Show"}[tab]);
}

void VenturePanel::EnterStage(int stage, PassType passType, Action onWin, Action onLose) {
    // Comes before the new level is created, so that the forfeit falls on the old one.
    Enemies().Forfeit();
    Enemies().CreatEnemyForLevel(stage, passType, std::move(onWin), std::move(onLose));
    CloseMe();
}

/// A win always ends on the panel: one that is still shrinking away from the start of the fight is shown again.
void VenturePanel::Reopen() {
    if (IsActive() && !IsClosing()) {
        UpdateContent();
    } else {
        ShowUI();
    }
}

void VenturePanel::UpdatePanel_1() {
    Node& rows = *panel_1_Scroll->content;
    rows.DestroyChildren();
    const int current = User().VentureData.ventureMaxPassCount_1;
    // With current at 25 the list runs from 15 to 34; with current at 4 it starts at 1 and runs to
    // 20.
    const int first = std::max(1, current - clearedRowsShown);
    for (int i = 0; i < towerRows; ++i) {
        // Stops at the largest int instead of overflowing when the saved stage is very high.
        const int stage = SaturatingAdd(first, i);
        const Ref<VentureUI_1> row = Tables().ventureUIPrefab_1.Instantiate<VentureUI_1>(rows);
        // The saved count is the stage to fight now, not the last one beaten: lower stages are
        // cleared, and higher ones are still closed.
        if (_QelLog::IsNotNull(row)) row->Init(stage, stage == current, stage < current);
    }
    // The row counts from 0 within the list, so current 25 and first 15 give row 10. It is
    // captured by value, since the scroll runs a frame later.
    ExtendFun::DelayDoFrame(*this, 1, [this, row = current - first] { ScrollToRow(row); });
}

void VenturePanel::ScrollToRow(int row) {
    // The position depends on the sizes of the new rows, so the layout has to be up to date before
    // it is computed.
    RebuildLayout(*panel_1_Scroll->content);
    const float position = _Expand::GetScrollViewNormalizedPositionOnlyOne(*panel_1_Scroll, row, true, 18);
    // NaN means no position could be worked out; the list then stays where it is and the row is
    // logged.
    if (std::isnan(position)) return _QelLog::Error(row, "调整位置失败");
    panel_1_Scroll->SetVerticalNormalizedPosition(position);
}

void VenturePanel::UpdatePanel_2() {
    panel_2_parent->DestroyChildren();
    // These refer to the rows just destroyed, so they go before new ones are added.
    ventureUI_2_List.clear();
    for (const auto& challenge : User().VentureData.venture_2_List) {
        // A challenge with isUnlock set gets no row.
        if (challenge->isUnlock) continue;
        const Ref<VentureUI_2> row = Tables().ventureUIPrefab_2.Instantiate<VentureUI_2>(*panel_2_parent);
        if (_QelLog::IsNotNull(row)) ventureUI_2_List.emplace_back(row)->Init(challenge);
    }
    // A second pass, once all rows exist. Moving them in list order keeps the inactive ones in
    // their own order: A and C inactive around an active B end as B, A, C.
    for (const Ref<VentureUI_2>& row : ventureUI_2_List) {
        if (!row->IsActive) row->GetNode().MoveToEnd();
    }
}

void VenturePanel::UpdatePanel_3() {
    const SaveVentureData& venture = User().VentureData;
    Preview().SwitchCam(true);
    Preview().OpenOne(venture.venture_3_BossIconIndex);
    panel_3_passIndexText->SetText(PassNumberText(PassType::HardBoss, venture.venture_3_MaxPassCount));
    ShowBossReward();
    ShowBossStats();
    ShowResetTime();
}

void VenturePanel::ShowBossReward() {
    const SaveVentureData& venture = User().VentureData;
    const bool isFirst = venture.venture_3_IsHasFirstReward;
    panel_3_passRewardText->SetText(Translate(isFirst ? "Panel_Venture_3_FirstWinBonus" : "Panel_Venture_3_WinBonus") +
                                    ":");
    // The first win pays 100 of each; later ones pay ten times the pass count, so a count of 7
    // gives 70 jade and 70 souls. The 64-bit factor keeps the product from overflowing an int.
    panel_3_JadeRewardNum = panel_3_SoulsRewardNum = isFirst ? 100 : uint64_t{10} * venture.venture_3_MaxPassCount;
    panel_3_jadeNumText->SetText(ToText(panel_3_JadeRewardNum));
    panel_3_soulsNumText->SetText(ToText(panel_3_SoulsRewardNum));
}

void VenturePanel::ShowBossStats() {
    const SaveVentureData& venture = User().VentureData;
    const int level = EnemiesController::VentureBossLevel(venture.venture_3_MaxPassCount);
    const auto boss = EnemiesController::GetEnemyValueForLevel(level, true);
    panel_3_HealthText->SetText(UserDataGet::ConvertValueToString(boss->health));
    panel_3_ArmorText->SetText(UserDataGet::ConvertValueToString(boss->Armor));
    // One saved percentage serves all the resistances.
    for (const Ref<Text>& text : {panel_3_CriticalHitResistText, panel_3_IceResistText, panel_3_FireResistText,
                                  panel_3_SoilResistText, panel_3_WindResistText, panel_3_AegisResistText}) {
        text->SetText(ToText(venture.venture_3_BossResist) + "%");
    }
}

void VenturePanel::OnMainTimerTrigger() {
    if (User().VentureData.venture_3_durationTime <= 0) {
        // The reset comes before the redraw, so the tab shows the renewed venture.
        User().VentureData.ResetVenture_3();
        UpdatePanel_3();
    }
    ShowResetTime();
}

void VenturePanel::ShowResetTime() {
    const std::string left = ClockText(User().VentureData.venture_3_durationTime);
    panel_3_timeCountText->SetText(Translate("Panel_Venture_3_ResetTime") + ":" + left);
}

void VenturePanel::FightBoss() {
    const SaveVentureData& venture = User().VentureData;
    // Copied, because WinBoss raises the saved count while the events must still name the level
    // that was fought.
    const int level = venture.venture_3_MaxPassCount;
    Enemies().CreatVentureBoss(
        level, venture.venture_3_BossResist, [this, level] { WinBoss(level); },
        [level] { SDKManager::SendEvent("Boss_Fail", "Boss_Level", level); }, venture.venture_3_BossIconIndex);
    Manager().passFinishPanel->HideUI();
    CloseMe();
    SDKManager::SendEvent("Boss_Enter", "Boss_Level", level);
}

void VenturePanel::WinBoss(int bossLevel) {
    SDKManager::SendEvent("Boss_Success", "Boss_Level", bossLevel);
    ShowTip("TipMess_Venture_Win");
    TriggerTask(TaskEnum::PassVenture_3, 1);

    SaveVentureData& venture = User().VentureData;
    venture.venture_3_BossIconIndex = Preview().GetRandIndex();
    venture.venture_3_IsHasFirstReward = false;
    ++venture.venture_3_MaxPassCount;
    int& resist = venture.venture_3_BossResist;
    // At 38 a roll of 5 would make 43 and is held at 40. A saved value already above the limit is
    // brought back to it.
    resist = resist < mostResist ? std::min(resist + RandomInt(1, 6), mostResist) : mostResist;
    // The list saves as it opens, so it comes after the win is marked: no saved state can win the first reward twice.
    ShowRewards({0, panel_3_JadeRewardNum, panel_3_SoulsRewardNum, 0});
    // Rebuilding the boss tab overwrites both reward numbers for the next level, so it has to wait
    // until they are paid.
    Reopen();
}

}  // namespace ember
