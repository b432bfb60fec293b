/*
 * Plays the timed bonuses through their screens: online minutes, idle income, the seven-day
 * sign-in and the entry gift. A test starts a saved game at a best level, may set a counter
 * through Bonuses() instead of playing out the time, and then taps its way to a claim. A claimed
 * reward first lies in a pool, so CollectRewards() has to run before the balance is compared.
 * Reading the events consumes them, so an expected list covers just the stretch since the last
 * read.
 */
#include "screens/bonus/entry_bonus_panel.h"
#include "screens/feature_test.h"

namespace ember {
namespace {

class BonusTest : public FeatureTest {
protected:
    // Adds up the masks that are shown, one for a claimed day, so the result runs from 0 to 7.
    int CoveredDays() const {
        int days = 0;
        for (int day = 0; day < 7; ++day) days += Shown(fmt::format("SignInBonusPanel.blackMaskList[{}]", day));
        return days;
    }

    static SaveTimeBonusData& Bonuses() { return User().TimeBonusData; }
};

TEST_F(BonusTest, OnlineRowsOpenWithTheMinutesAndPayOnceADay) {
    StartAtLevel(10);
    // The rows open at 1, 3 and 5 minutes. With 4 on the counter the first two are finished, and
    // the third shows 4/5.
    Bonuses().OnlineTimeBonusCounter_1 = 4;
    Tap("RightUIController.OnlineTimeBonusBtn_1");
    EXPECT_EQ(Reported("Online", {"Online_ID"}), (Lines{"Online_Finish 1", "Online_Finish 3", "Online_Show"}));
    EXPECT_EQ(TextOf("OnlineTimeBonusUI[2].timeValueText"), "4/5");
    EXPECT_TRUE(Shown("OnlineTimeBonusUI[2].canNotClickObj"));
    EXPECT_FALSE(Shown("OnlineTimeBonusUI[2].button"));

    Tap("OnlineTimeBonusUI[1].button");
    CollectRewards();
    EXPECT_EQ(User().Jade, uint64_t(Tables().OnlineTimeBonusList[1].number));
    EXPECT_TRUE(Shown("OnlineTimeBonusUI[1].tipObj"));
    EXPECT_FALSE(Shown("OnlineTimeBonusUI[1].button"));
    // The hint stays for as long as a finished row is unclaimed: here row 0 is still open.
    EXPECT_TRUE(Shown("RightUIController.OnlineTimeBonusTipsPoint"));
    Tap("OnlineTimeBonusUI[0].button");
    CollectRewards();
    EXPECT_FALSE(Shown("RightUIController.OnlineTimeBonusTipsPoint"));

    Until("OnlineTimeBonusUI[2].button", 62);
    // Row 1 was claimed before row 0, hence 3 before 1. The finish of the 5 minute row comes from
    // playing on, not from setting the counter.
    EXPECT_EQ(Reported("Online", {"Online_ID"}), (Lines{"Online_Reward 3", "Online_Reward 1", "Online_Finish 5"}));

    ComeBackAfterDays(1);
    Tap("RightUIController.OnlineTimeBonusBtn_1");
    // The new day has put both the minutes and the claims back, so the row claimed yesterday
    // starts from 0 again.
    EXPECT_EQ(TextOf("OnlineTimeBonusUI[1].timeValueText"), "0/3");
    EXPECT_FALSE(Shown("OnlineTimeBonusUI[1].tipObj"));
}

TEST_F(BonusTest, IdleIncomeNeedsAMinuteAndAVideoDoublesIt) {
    // The one ticket pays for the video of the doubled claim below, which is why no video is
    // watched here.
    StartAtLevel(995, R"("RemoveAD": 1)");
    Tap("RightUIController.OnlineTimeBonusBtn_2");
    EXPECT_EQ(TextOf("OnlineTimeBonusPanel_2.tipText"), "Idle level:100");
    Tap("OnlineTimeBonusPanel_2.getBonusBtn");
    EXPECT_FALSE(Shown("RewardGroupPanel"));

    uint64_t expected = 0;
    for (const auto& [button, times] : {std::pair{"getBonusBtn", 1}, {"doubleGetBtn", 2}}) {
        Bonuses().OnlineTimeBonusCounter_2 = 3600;
        // The counter holds seconds. Waiting for 3601 on the label makes sure that the panel has
        // redrawn itself from the value just set.
        ASSERT_TRUE(PlayUntil([&] { return TextOf("OnlineTimeBonusPanel_2.timeText") == "01:00:01"; }, 2));
        EXPECT_EQ(TextOf("OnlineTimeBonusPanel_2.bonusText_2"), "20");
        Tap(fmt::format("OnlineTimeBonusPanel_2.{}", button));
        CollectRewards();
        // The balance grows over both passes: 20 after the plain claim, then 20 + 40 = 60 after
        // the doubled one.
        EXPECT_EQ(User().Jade, expected += 20 * times);
        EXPECT_EQ(TextOf("OnlineTimeBonusPanel_2.bonusText_2"), "0");
    }
}

// An hour pays 166 * 60 = 9960. With 2 percent of training that is 10159.2, which is paid as
// 10159, and with 60 percent it is 15936.
TEST_F(BonusTest, TheGoldShownForAnHourIsWhatAnHourPays) {
    struct Case {
        int best;
        float idleTraining;
        uint64_t hourly;
    };
    // 166 an idle minute whatever the level, and the idle training's percent on top.
    for (const auto& [best, idleTraining, hourly] :
         {Case{5, 0, 9960}, {125, 2, 10159}, {125, 25, 12450}, {995, 60, 15936}}) {
        SCOPED_TRACE(best);
        StartAtLevel(best);
        for (const auto& exercise : User().PlayerExerciseList) {
            if (exercise->exerciseEnum == ExerciseEnum::OnHookAwardUp) exercise->value = idleTraining;
        }
        Bonuses().OnlineTimeBonusCounter_2 = 3600;
        Tap("RightUIController.OnlineTimeBonusBtn_2");
        const std::string shown = TextOf("OnlineTimeBonusPanel_2.bonusText_1");
        Tap("OnlineTimeBonusPanel_2.getBonusBtn");
        // The reward list is still open, so the gold is read from the pool and not from the
        // balance.
        EXPECT_EQ(User().RewardPool_Money, hourly);
        EXPECT_EQ(shown, UserDataGet::ConvertValueToString(hourly) + "/hour");
    }
}

TEST_F(BonusTest, SignInRunsThroughSevenDaysAndStartsAgain) {
    StartAtLevel(10);
    int day = 0;
    // The eighth entry is the first day of the next week, which pays 200 again after the 1000 of
    // the seventh.
    for (const uint64_t jade : {200, 200, 400, 400, 600, 600, 1000, 200}) {
        SCOPED_TRACE(day);
        const uint64_t before = User().Jade;
        Tap("RightUIController.signInBonusBtn");
        // On the eighth pass day is 7, and 7 % 7 = 0: the masks of the finished week must be gone.
        EXPECT_EQ(CoveredDays(), day % 7);
        Tap("SignInBonusPanel.yesBtn");
        CollectRewards();
        EXPECT_EQ(User().Jade - before, jade);
        EXPECT_EQ(CoveredDays(), day % 7 + 1);
        EXPECT_FALSE(Shown("SignInBonusPanel.yesBtn"));
        EXPECT_FALSE(Shown("RightUIController.signInBonusTip"));
        // A missed day does not reset the week.
        ComeBackAfterDays(++day == 3 ? 2 : 1);
    }
}

TEST_F(BonusTest, AVideoRepeatsTheDayJustClaimedOnce) {
    StartAtLevel(10, R"("TimeBonusData": {"SignInBonusCounter": 1})");
    Tap("RightUIController.signInBonusBtn");
    EXPECT_FALSE(Shown("SignInBonusPanel.videoBtn"));
    // Drops the events of the way here, so that the offer of the video must come from the claim
    // itself.
    Events();
    Tap("SignInBonusPanel.yesBtn");
    EXPECT_EQ(Sent("RV_Button_Show", {"Position"}), Lines{"RV_DailyMore"});
    CollectRewards();
    Tap("SignInBonusPanel.videoBtn");
    EXPECT_EQ(Reported("Daily_Reward", {"Day_Num"}), Lines{"Daily_Reward 2"});
    // Tapping the video button pays nothing yet. The second 200 comes after the video has been
    // watched.
    EXPECT_EQ(User().Jade, 200u);
    WatchVideo();
    CollectRewards();
    EXPECT_EQ(User().Jade, 400u);
    EXPECT_FALSE(Shown("SignInBonusPanel.videoBtn"));
}

TEST_F(BonusTest, TheEntryGiftIsForThoseWhoCameFromTheSideBar) {
    StartAtLevel(10);
    // The launch parameters have to be handed over before the panel is shown. The side bar's value
    // does not count under "scene" in a launch from the search, while under "location" it earns
    // the gift.
    EntryBonusPanel::OnShowOneParam({{"launch_from", "search"}, {"scene", "sidebar_card"}});
    Manager().entryBonusPanel->ShowUI();
    Until("EntryBonusPanel.goToEntryBtn", 1);
    EXPECT_FALSE(Shown("EntryBonusPanel.getBonusBtn"));

    EntryBonusPanel::OnShowOneParam({{"location", "sidebar_card"}});
    Manager().entryBonusPanel->ShowUI();
    Tap("EntryBonusPanel.getBonusBtn");
    CollectRewards();
    EXPECT_EQ(User().Souls, 300u);
    EXPECT_FALSE(Shown("EntryBonusPanel"));
    EXPECT_EQ(Reported("Sidebar"), Lines{"Sidebar_Claim"});
}

}  // namespace
}  // namespace ember
