/*
 * Plays the three tabs of the venture panel: the tower, the daily element challenges and the boss.
 * OpenTab brings up a tab from the main screen, and Fight starts a battle from it, ends it as won
 * or lost and waits for what follows. The helpers Venture, Fire and FireStones read the live save,
 * where progress and rewards are checked and where tests plant a floor, a stage or a countdown.
 * Where a test compares events, it empties the list first, so that earlier battles don't mix in.
 */
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/venture_panel_boss_camera_controller.h"
#include "battle/levels/enemies_controller.h"
#include "screens/feature_test.h"
#include "screens/venture/venture_panel.h"

namespace ember {
namespace {

class VentureTest : public FeatureTest {
protected:
    // Starts from the main screen's button, so a panel that is still open has to be closed first.
    // The wait lets the tab settle before its rows are used.
    void OpenTab(int tab) {
        Tap("PanelBtnController.ventureBtn");
        Tap(fmt::format("VenturePanel.panel_{}_Toggle", tab));
        Wait(0.5f);
    }

    void Fight(std::string_view button, bool isWin) {
        Tap(button);
        Wait(1);
        // The panel must have made way for the battle. A failed ASSERT leaves just this helper,
        // and the calling test carries on.
        ASSERT_FALSE(Shown("VenturePanel"));
        EndLevel(isWin);
        Wait(0.5f);
    }

    /// The elements of the challenge rows in their order, the closed ones in brackets.
    std::string Challenges() {
        std::string text;
        for (int i = 0; i < 5; ++i) {
            const auto& row = Find<VentureUI_2>(fmt::format("VentureUI_2[{}]", i));
            const std::string element(EnumName(row.ventureData->lMEnum));
            text += row.mask->IsActiveSelf() ? "(" + element + ")" : element;
        }
        return text;
    }

    static SaveVentureData& Venture() { return User().VentureData; }
    // The two lists are ordered differently: fire is entry 1 among the challenges but entry 0
    // among the player's elements.
    static LMVentureData& Fire() { return *Venture().venture_2_List.at(1); }
    static uint64_t FireStones() { return User().PlayerLMList.at(0)->LSNum; }
};

TEST_F(VentureTest, CoversKeepTheLaterTabsUntilTheirLevels) {
    StartAtLevel(98);
    Tap("PanelBtnController.ventureBtn");
    Tap("VenturePanel.LockBtn_2");
    Frames(2);
    EXPECT_EQ(TextOf("TipsUI"), "Unlocks at level 99");
    EXPECT_TRUE(Shown("VenturePanel.panel_1"));

    User().MaxPassLevel = 100;
    // MaxPassLevel was written directly, so the locks have to be recomputed by hand before the
    // cover goes.
    User().LockData.UpdateLockData();
    EXPECT_FALSE(Shown("VenturePanel.LockBtn_2"));
    Tap("VenturePanel.panel_2_Toggle");
    // The third tab is still locked at level 100, so the second one stays in view.
    Tap("VenturePanel.panel_3_Toggle");
    EXPECT_TRUE(Shown("VenturePanel.panel_2"));
}

TEST_F(VentureTest, TowerListsTwentyFloorsWithTheCurrentOneInView) {
    StartAtLevel(30);
    // The list starts ten floors below the current one, but not below floor 1: floors 1 and 11
    // both start at 1, while 12 starts at 2 and ends at 21.
    for (const auto& [current, first] : {std::pair{1, 1}, {11, 1}, {12, 2}}) {
        SCOPED_TRACE(current);
        Venture().ventureMaxPassCount_1 = current;
        OpenTab(1);
        EXPECT_EQ(TextOf("VentureUI_1[0].indexText"), fmt::format("Floor {}", first));
        EXPECT_EQ(TextOf("VentureUI_1[19].indexText"), fmt::format("Floor {}", first + 19));
        EXPECT_EQ(Shown("VentureUI_1[0].tipObj"), current > first);

        // Reaching for the button scrolls nothing, since it is in view already.
        const Node& rows = *VentureHub().panel_1_Scroll->content;
        const Vec2 before = rows.position;
        EXPECT_EQ(TapObstacle(fmt::format("VentureUI_1[{}].yesBtn", current - first)), "");
        EXPECT_EQ(rows.position, before);
        // The floor after the current one can't be started yet.
        EXPECT_NE(TapObstacle(fmt::format("VentureUI_1[{}].yesBtn", current - first + 1)), "");
        Tap("VenturePanel.closeBtn");
    }
}

TEST_F(VentureTest, TowerPaysEachFloorAndKeysFromTheEleventh) {
    StartAtLevel(30, R"("VentureData": {"ventureMaxPassCount_1": 10})");
    OpenTab(1);
    Events();
    // Rows count from 0 and the list still starts at floor 1, so row 9 is floor 10.
    Fight("VentureUI_1[9].yesBtn", false);
    EXPECT_EQ(Reported("Tower", {"Tower_Level"}), (Lines{"Tower_Enter 10", "Tower_Fail 10"}));
    EXPECT_EQ(Venture().ventureMaxPassCount_1, 10);

    OpenTab(1);
    Fight("VentureUI_1[9].yesBtn", true);
    CollectRewards();
    // Floor 10 gives no ticket; the one counted below comes from floor 11.
    EXPECT_EQ(User().RaffleTicket, 0u);
    Events();
    Fight("VentureUI_1[10].yesBtn", true);
    CollectRewards();
    EXPECT_EQ(Reported("Tower", {"Tower_Level"}), (Lines{"Tower_Enter 11", "Tower_Success 11", "Tower_Show"}));
    EXPECT_EQ(Venture().ventureMaxPassCount_1, 12);
    EXPECT_EQ(User().Jade, 400u);
    EXPECT_EQ(User().Souls, 400u);
    EXPECT_EQ(User().RaffleTicket, 1u);
    EXPECT_EQ(User().NowPassLevel, 31);
}

TEST_F(VentureTest, EachVentureCountsInItsOwnWordOnTheBattleBanner) {
    StartAtLevel(300);
    Venture().ventureMaxPassCount_1 = 7;
    // The chosen stage and the highest open one are stored apart, and both are set to keep them in
    // step.
    Fire().passCount = Fire().ventureMaxPass = 3;
    Venture().venture_3_MaxPassCount = 4;
    const std::pair<int, const char*> ventures[] = {
        {1, "Tower Floor 7"}, {2, "Fire Trial Tier 3"}, {3, "Boss Round 4"}};
    for (const auto& [tab, banner] : ventures) {
        SCOPED_TRACE(banner);
        OpenTab(tab);
        // Tab numbers start at 1 and the array at 0. Row 6 of the tower is floor 7, the planted
        // one.
        Tap(std::array{"VentureUI_1[6].yesBtn", "VentureUI_2.moneyBtn", "VenturePanel.panel_3_YesBtn"}.at(tab - 1));
        Wait(1);
        EXPECT_EQ(TextOf("PassUIController.normalPassCountText"), banner);
        EndLevel(false);
        Wait(0.5f);
    }
}

TEST_F(VentureTest, WinsPayAfterTheirRowsHaveBeenRebuilt) {
    StartAtLevel(120);
    for (const auto& [tab, button] : {std::pair{1, "VentureUI_1.yesBtn"}, {2, "VentureUI_2.moneyBtn"}}) {
        OpenTab(tab);
        const Ref<Node> started = Find<Node>(button);
        Tap(button);
        Wait(1);
        // Opening the tab again during the battle rebuilds its rows, including the one that
        // started the fight.
        OpenTab(tab);
        // Proves that the starting row is gone; otherwise the win below would say nothing about
        // outliving it.
        ASSERT_FALSE(started);
        EndLevel(true);
        if (tab == 1) CollectRewards();
        Tap("VenturePanel.closeBtn");
    }
    EXPECT_EQ(Venture().ventureMaxPassCount_1, 2);
    EXPECT_EQ(User().Jade, 200u);
    EXPECT_EQ(Fire().ventureMaxPass, 2);
    EXPECT_EQ(FireStones(), 20u);
}

TEST_F(VentureTest, ChallengesOpenByWeekdayAndTheLateOnesAtLevel500) {
    StartAtLevel(499);
    OpenTab(2);
    // Open challenges come first, and both groups keep the order Ice, Fire, Soil, Mine, Wind.
    EXPECT_EQ(Challenges(), "Fire(Ice)(Soil)(Mine)(Wind)");
    EXPECT_EQ(TextOf("VentureUI_2[1].openDayText"), "Days: Thu Fri Sat ");
    EXPECT_NE(TapObstacle("VentureUI_2[1].moneyBtn"), "");

    User().MaxPassLevel = 500;
    // One string per following day. Ice is open in the third to fifth, and its label says Thu Fri
    // Sat, so the list runs from Tuesday to Sunday and the check above falls on a Monday.
    for (const char* expected :
         {"Soil(Ice)(Fire)(Mine)(Wind)", "FireMine(Ice)(Soil)(Wind)", "IceWind(Fire)(Soil)(Mine)",
          "Ice(Fire)(Soil)(Mine)(Wind)", "IceFireSoilMineWind", "SoilWind(Ice)(Fire)(Mine)"}) {
        JumpClock(secondsInDay);
        // Rows get their order when the tab is opened, so the panel is closed and opened again
        // after the clock jump.
        Tap("VenturePanel.closeBtn");
        OpenTab(2);
        EXPECT_EQ(Challenges(), expected);
    }
}

TEST_F(VentureTest, ChallengeGivesOneFreeWinAndOneForAVideoEachDay) {
    StartAtLevel(120);
    OpenTab(2);
    Fight("VentureUI_2.moneyBtn", false);
    OpenTab(2);
    // The lost fight has not used up the day's free try.
    EXPECT_EQ(TextOf("VentureUI_2.canUseNumberText"), "Free tries left:1/1");
    Events();
    Fight("VentureUI_2.moneyBtn", true);
    EXPECT_EQ(Reported("DailyChallenge", {"Element_Type", "DailyChallenge_Times"}),
              (Lines{"DailyChallenge_Enter Fire 1", "DailyChallenge_Success Fire 1", "DailyChallenge_Show"}));
    EXPECT_EQ(FireStones(), 20u);
    EXPECT_FALSE(Shown("VentureUI_2.moneyBtn"));

    Tap("VentureUI_2.videoBtn");
    // The second try is reported on the tap, before the video has been watched.
    EXPECT_EQ(Reported("DailyChallenge_Enter", {"DailyChallenge_Times"}), Lines{"DailyChallenge_Enter 2"});
    WatchVideo();
    EXPECT_EQ(GameSet::instance().passType, PassType::LM);
    EndLevel(true);
    // The first stage paid 20 and the second, opened by that win, pays 25.
    EXPECT_EQ(FireStones(), 45u);
    Until("VentureUI_2.cantBtn");
    EXPECT_FALSE(Shown("VentureUI_2.videoBtn"));

    // Two days, because the fire challenge is closed on the day after a Monday.
    ComeBackAfterDays(2);
    OpenTab(2);
    EXPECT_EQ(TextOf("VentureUI_2.passIndexText"), "3");
    Fight("VentureUI_2.moneyBtn", true);
    EXPECT_TRUE(Shown("VentureUI_2.videoBtn"));
}

TEST_F(VentureTest, ALowerChallengeStagePaysItsOwnRewardAndUnlocksNothing) {
    StartAtLevel(120);
    Fire().passCount = Fire().ventureMaxPass = 3;
    OpenTab(2);
    // Stage 3 is the highest open one, so there is no way further right. Two steps left reach
    // stage 1, and one step right leaves stage 2 chosen.
    EXPECT_NE(TapObstacle("VentureUI_2.rightBtn"), "");
    Tap("VentureUI_2.leftBtn");
    Tap("VentureUI_2.leftBtn");
    EXPECT_NE(TapObstacle("VentureUI_2.leftBtn"), "");
    Tap("VentureUI_2.rightBtn");
    Fight("VentureUI_2.moneyBtn", true);
    // Stage 2's own 25, not the reward of stage 3.
    EXPECT_EQ(FireStones(), 25u);
    EXPECT_EQ(Fire().ventureMaxPass, 3);
    EXPECT_EQ(Fire().passCount, 2);
}

TEST_F(VentureTest, BossPaysTheFirstWinMostAndHardensUpToFortyPercent) {
    StartAtLevel(210);
    OpenTab(3);
    const Ref<Camera> camera = Manager().VentureCameraController->camera;
    EXPECT_TRUE(camera->IsActive());
    Events();
    Fight("VenturePanel.panel_3_YesBtn", true);
    EXPECT_EQ(Reported("Boss", {"Boss_Level"}), (Lines{"Boss_Enter 1", "Boss_Success 1", "Boss_Show"}));
    CollectRewards();
    EXPECT_EQ(User().Jade, 100u);
    // A win adds a random 1 to 5 percent, so just the range can be checked.
    EXPECT_THAT(Venture().venture_3_BossResist, testing::AllOf(testing::Ge(1), testing::Le(5)));

    // One below the limit: whatever the next win adds, the result is exactly 40, which makes the
    // check independent of the random step.
    Venture().venture_3_BossResist = 39;
    Tap("VenturePanel.panel_3_YesBtn");
    EXPECT_FALSE(camera->IsActive());
    EXPECT_EQ(Enemies().bossList.at(0)->maxHealth, EnemiesController::GetEnemyValueForLevel(220, true)->maxHealth);
    // At once, while the panel is still closing: it must come back all the same.
    EndLevel(true);
    CollectRewards();
    EXPECT_EQ(User().Souls, 120u);
    EXPECT_TRUE(Shown("VenturePanel"));
    EXPECT_EQ(TextOf("VenturePanel.panel_3_FireResistText"), "40%");
    // Ten jade per round after the first reward: two wins lead to round 3, hence 30.
    EXPECT_EQ(TextOf("VenturePanel.panel_3_jadeNumText"), "30");
}

TEST_F(VentureTest, StoppingOnTheBossRewardKeepsItAndTheWin) {
    StartAtLevel(210);
    OpenTab(3);
    Tap("VenturePanel.panel_3_YesBtn");
    EndLevel(true);
    // Restarts with the reward panel still open, so both the jade and the used-up first reward
    // must have been stored before it was collected.
    Restart();
    AwaitBattle();
    EXPECT_EQ(User().Jade, 100u);
    EXPECT_FALSE(Venture().venture_3_IsHasFirstReward);
}

TEST_F(VentureTest, BossStartsOverWhenItsCountdownEnds) {
    StartAtLevel(210);
    Venture().venture_3_MaxPassCount = 7;
    Venture().venture_3_BossResist = 22;
    Venture().venture_3_IsHasFirstReward = false;
    OpenTab(3);
    // 3726 seconds are 1 h 2 min 6 s, so the expected text appears after one second.
    Venture().venture_3_durationTime = 3726;
    EXPECT_TRUE(PlayUntil([&] { return TextOf("VenturePanel.panel_3_timeCountText") == "Resets in:01:02:05"; }, 2));
    EXPECT_EQ(TextOf("VenturePanel.panel_3_jadeNumText"), "70");

    // Lets the countdown run out with the tab open: round, first reward and resistance must all
    // return to their start without a reopening.
    Venture().venture_3_durationTime = 1;
    Wait(2.5f);
    EXPECT_EQ(TextOf("VenturePanel.panel_3_passIndexText"), "Round 1");
    EXPECT_EQ(TextOf("VenturePanel.panel_3_jadeNumText"), "100");
    EXPECT_EQ(TextOf("VenturePanel.panel_3_IceResistText"), "0%");
}

}  // namespace
}  // namespace ember
