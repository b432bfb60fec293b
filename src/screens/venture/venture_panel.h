#pragma once

#include <vector>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_rect.h"
#include "foundation/presentation/ui.h"
#include "foundation/tables/kinds.h"
#include "screens/venture/venture_ui_2.h"
#include "ui/panels/tabbed_panel.h"

namespace ember {

/// The ventures: the tower, the daily elemental challenges and the daily boss, a tab each.
class VenturePanel : public TabbedPanel {
public:
    VenturePanel() : TabbedPanel(LockType::LM, LockType::Venture_BOSS) {}

    Ref<ScrollRect> panel_1_Scroll;

    Ref<Node> panel_2_parent;
    std::vector<Ref<VentureUI_2>> ventureUI_2_List;

    Ref<Text> panel_3_passIndexText, panel_3_timeCountText, panel_3_passRewardText;
    Ref<Text> panel_3_jadeNumText, panel_3_soulsNumText, panel_3_HealthText, panel_3_ArmorText;
    Ref<Text> panel_3_CriticalHitResistText, panel_3_IceResistText, panel_3_FireResistText;
    Ref<Text> panel_3_SoilResistText, panel_3_WindResistText, panel_3_AegisResistText;
    Ref<Button> panel_3_YesBtn;
    /// The reward of the next win, as last shown.
    uint64_t panel_3_JadeRewardNum = 0;
    uint64_t panel_3_SoulsRewardNum = 0;
    OptionalRef<Node> panel_3_BossPos;

    FIELDS(TabbedPanel, panel_1_Scroll, panel_2_parent, ventureUI_2_List, panel_3_passIndexText, panel_3_timeCountText,
           panel_3_passRewardText, panel_3_jadeNumText, panel_3_soulsNumText, panel_3_HealthText, panel_3_ArmorText,
           panel_3_CriticalHitResistText, panel_3_IceResistText, panel_3_FireResistText, panel_3_SoilResistText,
           panel_3_WindResistText, panel_3_AegisResistText, panel_3_YesBtn, panel_3_BossPos)

    using UI::ShowUI;
    void ShowUI() override;
    void CloseMe() override;
    void UpdatePanel_1();
    void UpdatePanel_2();
    void UpdatePanel_3();

    /// Gives up the running level and leaves the panel for a stage of the tower or of a challenge.
    void EnterStage(int stage, PassType passType, Action onWin, Action onLose);
    /// Brings the player back after a win.
    void Reopen();

private:
    void OnCreate() override;
    void UpdateTab(int tab) override;
    void ScrollToRow(int row);
    void ShowBossReward();
    void ShowBossStats();
    void OnMainTimerTrigger();
    void ShowResetTime();
    void FightBoss();
    void WinBoss(int bossLevel);
};

VenturePanel& VentureHub();

}  // namespace ember
