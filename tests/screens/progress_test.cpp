/*
 * Drives the game by taps and waits, then checks what the screens, the player's data and the
 * reported events say. Each test first puts the player at a level with StartAtLevel. Where a fight
 * matters, the sword level passed along settles its result in advance, and FightToTheEnd plays it
 * out. Tests that compare events call Events just before the part they measure, so that earlier
 * ones stay out of the comparison.
 */
#include <fmt/core.h>

#include "battle/levels/enemies_controller.h"
#include "screens/feature_test.h"
#include "ui/guide/bottom_ui_controller.h"

namespace ember {
namespace {

/// Levels that the swords decide, and what the screens make of them.
class ProgressTest : public FeatureTest {
protected:
    // A bare JSON member without outer braces, to be placed inside a larger state. Level 40 is
    // expected to win even at level 211, where level 1 loses.
    static constexpr std::string_view mighty = R"("PlayerSwordList": [{"swordIndex": 1, "weaponLevel": 40}])";
    static constexpr std::string_view feeble = R"("PlayerSwordList": [{"swordIndex": 1, "weaponLevel": 1}])";

    // Serves wins and losses alike, since PassFinishPanel is awaited after both. The assertion
    // returns from this method only, so a caller carries on with its own checks after a timeout.
    void FightToTheEnd() {
        Wait(0.5f);
        Tap("DownNodeUIController.attackBtn");
        ASSERT_TRUE(PlayUntil([&] { return Shown("PassFinishPanel"); }, 120));
    }
};

TEST_F(ProgressTest, EachUnlockLeadsToItsButtonAndTab) {
    struct Unlock {
        int level;
        std::vector<const char*> fingers;
        const char* reached;
        // The task expected right after the win, before any finger is tapped.
        TaskEnum queued;
        Lines events;
    };
    const char* ventures = "PanelBtnController.ventureBtn";
    const Unlock unlocks[] = {
        {20, {ventures}, "VenturePanel.panel_1", TaskEnum::None, {"Tower_Unlock"}},
        {50, {"PanelBtnController.exerciseBtn"}, "ExercisePanel", TaskEnum::AddExerciseLevel, {"Buff_Unlock"}},
        {80, {"PanelBtnController.skillBtn"}, "SkillPanel", TaskEnum::AddSkillLevel, {"Skill_Function_Unlock"}},
        {99,
         {ventures, "VenturePanel.panel_2_Toggle"},
         "VenturePanel.panel_2",
         TaskEnum::PassVenture_2,
         {"Mountain_Unlock", "DailyChallenge_Unlock", "Element_Unlock", "Element_Unlock", "Element_Unlock"}},
        {150,
         {"PanelBtnController.weaponBtn", "WeaponPanel.panel_3_Toggle"},
         "WeaponPanel.panel_3",
         TaskEnum::GetOutfit,
         {"Equipment_Unlock"}},
        {200,
         {ventures, "VenturePanel.panel_3_Toggle"},
         "VenturePanel.panel_3",
         TaskEnum::PassVenture_3,
         {"Boss_Unlock"}},
    };
    for (const Unlock& unlock : unlocks) {
        SCOPED_TRACE(unlock.level);
        // The fight that unlocks level 20 starts from 19.
        StartAtLevel(unlock.level - 1, mighty);
        EXPECT_FALSE(Shown("TipFingerUI"));
        // Still judged before the win: the case for 80 starts at 79 and has no slider yet, while
        // the case for 99 starts at 98 and has it. The button below is checked after the win, so
        // there 80 counts as well.
        EXPECT_EQ(Shown("DownNodeUIController.powerSliderNode"), unlock.level > 80);
        Events();
        FightToTheEnd();

        Lines events = Reported("");
        // Other events of the fight are ignored, but order and repeats still count: level 99 must
        // report Element_Unlock three times.
        std::erase_if(events, [](const std::string& name) { return !name.ends_with("_Unlock"); });
        EXPECT_EQ(events, unlock.events);
        EXPECT_TRUE(Shown("FloatTipPanel"));
        EXPECT_EQ(Shown("BottomUIController.powerUpBtn"), unlock.level >= 80);
        EXPECT_EQ(GameSet::instance().bottomUIController->orderTask, unlock.queued);
        for (const char* target : unlock.fingers) {
            // The finger must hang on the very node it points at, hence the comparison of
            // addresses. Tapping the finger itself has to work the button beneath and bring up the
            // next finger, if there is one.
            EXPECT_EQ(Find<Node>("TipFingerUI").Parent(), &Find<Node>(target)) << target;
            Tap("TipFingerUI");
        }
        EXPECT_TRUE(Shown(unlock.reached));
        EXPECT_FALSE(Shown("TipFingerUI"));
    }
}

TEST_F(ProgressTest, TheElementsOpenInTheHubWithTheirLevel) {
    StartAtLevel(98, mighty);
    FightToTheEnd();
    Tap("PanelBtnController.weaponBtn");
    Tap("WeaponPanel.panel_2_Toggle");
    EXPECT_FALSE(Shown("WeaponPanel.lmUIList[0].maskBtn"));
    EXPECT_TRUE(Shown("WeaponPanel.lmUIList[4].maskBtn"));
}

TEST_F(ProgressTest, EachVenturePaysForAWinAndLeavesNoMarkAfterALoss) {
    struct Venture {
        std::string kind;
        int tab;
        const char* start;
        uint64_t jade;
        uint64_t fireStones;
    };
    const Venture kinds[] = {{"Tower", 1, "VentureUI_1[10].yesBtn", 200, 0},
                             {"DailyChallenge", 2, "VentureUI_2.moneyBtn", 0, 65},
                             {"Boss", 3, "VenturePanel.panel_3_YesBtn", 100, 0}};
    for (const auto& [kind, tab, start, jade, fireStones] : kinds) {
        for (const bool isWin : {true, false}) {
            SCOPED_TRACE(kind + (isWin ? " won" : " lost"));
            // Level 210 lies past 200, the last unlock tested above, so all three ventures are
            // open.
            StartAtLevel(210, isWin ? mighty : feeble);
            // The Tower case taps entry 10, counted from zero, so eleven are made available.
            User().VentureData.ventureMaxPassCount_1 = 11;
            for (const auto& each : User().VentureData.venture_2_List) each->passCount = each->ventureMaxPass = 10;
            Tap("PanelBtnController.ventureBtn");
            Tap(fmt::format("VenturePanel.panel_{}_Toggle", tab));
            Wait(0.5f);
            Events();
            Tap(start);
            FightToTheEnd();

            EXPECT_EQ(Reported(kind), (isWin ? Lines{kind + "_Enter", kind + "_Success", kind + "_Show"}
                                             : Lines{kind + "_Enter", kind + "_Fail"}));
            EXPECT_EQ(Shown("VenturePanel"), isWin);
            // Jade is checked only after it is collected; the DailyChallenge pays fire stones
            // instead and skips this.
            if (isWin && jade > 0) CollectRewards();
            EXPECT_EQ(User().Jade, isWin ? jade : 0);
            EXPECT_EQ(User().PlayerLMList.at(0)->LSNum, isWin ? fireStones : 0);

            ASSERT_TRUE(PlayUntil([] { return Enemies().IsHaveEnemy(); }));
            // The label runs one ahead of the number given to StartAtLevel, so 211 means that
            // neither result moved the normal level.
            EXPECT_EQ(TextOf("PassUIController.normalPassCountText"), "Level 211");
        }
    }
}

TEST_F(ProgressTest, ARetryThatVenturesBrokeOffDoesNotSkipTheBoss) {
    StartAtLevel(204);
    Tap("PassUIController.quitBossPassBtn");
    Tap("PassUIController.reloadBossPassBtn");
    // Starts one venture over the retried boss, then another over the first, without finishing
    // either.
    for (const char* target :
         {"PanelBtnController.ventureBtn", "VenturePanel.panel_3_Toggle", "VenturePanel.panel_3_YesBtn",
          "PanelBtnController.ventureBtn", "VenturePanel.panel_1_Toggle", "VentureUI_1.yesBtn"}) {
        Tap(target);
    }
    Tap("PassUIController.reloadBossPassBtn");
    EXPECT_EQ(TextOf("PassUIController.bossPassCountText"), "Level 205");
}

TEST_F(ProgressTest, ATapBeforeAVideoHasPaidDoesNotOutrunItsAllowance) {
    StartAtLevel(30);
    Tap("RightUIController.signInBonusBtn");
    Tap("SignInBonusPanel.yesBtn");
    CollectRewards();
    Tap("SignInBonusPanel.videoBtn");
    Until("SandboxAd.doneMark");
    Wait(10);
    Tap("SandboxAd.closeBtn");
    // Comes straight after the close, with no wait between.
    Tap("SignInBonusPanel.videoBtn");
    Wait(1);
    EXPECT_FALSE(Shown("SandboxAd"));
    EXPECT_EQ(User().VideoBonusData.DoubleSignInBonusCount, 0);
}

}  // namespace
}  // namespace ember
