/*
 * Plays the training and skill panels, which share one row layout: pay, watch a video, be refused,
 * or be at the cap. Training and Skill give the stored entries by index, so a test can read a
 * price or force a level and then look at what the row makes of it. Offer condenses a row's state
 * into one string for comparison. Changes made to the save before a panel opens are seen as the
 * panel builds its rows.
 */
#include "screens/feature_test.h"
#include "screens/training/exercise_panel.h"
#include "screens/training/skill_panel.h"

namespace ember {
namespace {

class TrainingTest : public FeatureTest {
protected:
    /// Which of a row's four ways on are shown.
    std::string Offer(std::string_view row) const {
        // The names are joined without a separator, so comparing with a single name also proves
        // that the other three are hidden: two at once would read "moneyButtonvideoButton".
        std::string shown;
        for (const char* part : {"moneyButton", "videoButton", "canNotNode", "maxLevelNode"}) {
            if (Shown(fmt::format("{}.{}", row, part))) shown += part;
        }
        return shown;
    }

    static ExerciseData& Training(size_t index) { return *User().PlayerExerciseList.at(index); }
    static PlayerSkillData& Skill(size_t index) { return *User().PlayerSkillList.at(index); }
};

TEST_F(TrainingTest, EachRowChargesItsOwnCurrency) {
    StartAtLevel(60, R"("Money": 100000, "Jade": 1000)");
    // Prices and level are read before the taps, because buying raises the level.
    const uint64_t goldPrice = Training(0).GetNeedsMoney();
    const uint64_t jadePrice = Training(2).GetNeedsMoney();
    const int level = Training(0).level;
    Tap("PanelBtnController.exerciseBtn");
    Tap("ExerciseUI[0].moneyButton");
    Tap("ExerciseUI[2].moneyButton");
    EXPECT_EQ(User().Money, 100000 - goldPrice);
    EXPECT_EQ(User().Jade, 1000 - jadePrice);
    EXPECT_EQ(TextOf("ExerciseUI[0].levelText"), fmt::format("+{}", level + 1));
    // The level was read from row 0, so this also relies on row 2 having started at the same
    // level.
    EXPECT_EQ(TextOf("ExerciseUI[2].contentText"), fmt::format("Extra pickaxes held: {}", level + 1));
    EXPECT_TRUE(Shown("ExerciseUI[2].needsIcon_Jade"));
    EXPECT_FALSE(Shown("ExerciseUI[2].needsIcon_Money"));
}

TEST_F(TrainingTest, RowsFollowTheBalancesAndReportAVideoOnlyAsItAppears) {
    StartAtLevel(60, R"("Money": 1000000000, "Jade": 100000)");
    Training(1).level = Training(1).maxLevel;
    Tap("PanelBtnController.exerciseBtn");
    EXPECT_EQ(Offer("ExerciseUI[1]"), "maxLevelNode");
    EXPECT_FALSE(Shown("ExerciseUI[1].needsItemNode"));

    Events();
    // Without jade the row priced in gold keeps its money button, while the jade row falls back to
    // a video.
    Option("ClearJade");
    EXPECT_EQ(Offer("ExerciseUI[0]"), "moneyButton");
    EXPECT_EQ(Offer("ExerciseUI[2]"), "videoButton");
    // Five copies of the same string, one for each row that has just switched to a video.
    EXPECT_EQ(Sent("RV_Button_Show", {"Position"}), Lines(5, "RV_AddBuff"));
    // Refreshes the balances while the same videos stay on offer, which must not be reported
    // again.
    User().AddMoney(1);
    EXPECT_EQ(Sent("RV_Button_Show", {"Position"}), Lines{});
    User().AddJade(1000);
    EXPECT_EQ(Offer("ExerciseUI[2]"), "moneyButton");
}

TEST_F(TrainingTest, TrainingAndSkillsEachAllowFiveVideosADay) {
    // Exactly enough tickets: 2 days x 2 panels x 5 videos = 20, so a tap needs no video to be
    // played.
    StartAtLevel(90, R"("RemoveAD": 20)");
    const int trained = Training(0).level;
    const int learned = Skill(0).level;
    for (int day = 1; day <= 2; ++day) {
        for (const auto& [button, panel, row] : {std::array{"exerciseBtn", "ExercisePanel", "ExerciseUI"},
                                                 std::array{"skillBtn", "SkillPanel", "PlayerSkillOfPanelUI"}}) {
            SCOPED_TRACE(panel);
            Tap(fmt::format("PanelBtnController.{}", button));
            for (int left = 5; left > 0; --left) {
                EXPECT_THAT(TextOf(fmt::format("{}.messText", panel)), testing::EndsWith(fmt::format(" {}/5", left)));
                Tap(fmt::format("{}.videoButton", row));
                Frames(2);
            }
            EXPECT_EQ(Offer(row), "canNotNode");
            // The second row was never used, yet it is refused too: the five videos belong to the
            // panel, not to a row.
            EXPECT_EQ(Offer(fmt::format("{}[1]", row)), "canNotNode");
            Tap(fmt::format("{}.closeBtn", panel));
        }
        EXPECT_EQ(Training(0).level, trained + 5 * day);
        EXPECT_EQ(Skill(0).level, learned + 5 * day);
        // A new day gives both panels their five videos back, which the second pass of the loop
        // uses up again.
        ComeBackAfterDays(1);
    }
}

TEST_F(TrainingTest, ASkillOpensTheNextAtLevelThree) {
    StartAtLevel(90, R"("Money": 10000000)");
    Tap("PanelBtnController.skillBtn");
    Tap("PlayerSkillOfPanelUI[1].maskBtn");
    Frames(2);
    EXPECT_EQ(TextOf("TipsUI"), Translate("TipMess_Lock_Skill"));
    while (Skill(0).level < 3) {
        // Checked before each purchase, so the second skill is seen to stay closed at every level
        // below three.
        EXPECT_NE(TapObstacle("PlayerSkillOfPanelUI[1].moneyButton"), "");
        const uint64_t left = User().Money - Skill(0).GetNeedsMoney();
        Tap("PlayerSkillOfPanelUI[0].moneyButton");
        // An ASSERT, because a purchase that fails would leave the level below three and the loop
        // would never end.
        ASSERT_EQ(User().Money, left);
    }
    EXPECT_EQ(TextOf("PlayerSkillOfPanelUI[0].levelText"), "Lv.3");
    EXPECT_EQ(TapObstacle("PlayerSkillOfPanelUI[1].moneyButton"), "");
    // The third skill waits for the second, which has gained nothing here.
    EXPECT_TRUE(Shown("PlayerSkillOfPanelUI[2].maskBtn"));
}

TEST_F(TrainingTest, ASkillBeyondItsCapIsSetBack) {
    StartAtLevel(90);
    // Forced into the save before the panel opens; opening it must correct the stored level, not
    // just the text.
    Skill(0).level = Skill(0).maxLevel + 7;
    Tap("PanelBtnController.skillBtn");
    EXPECT_EQ(Skill(0).level, Skill(0).maxLevel);
    EXPECT_EQ(TextOf("PlayerSkillOfPanelUI.levelText"), fmt::format("Lv.{}", Skill(0).maxLevel));
    EXPECT_EQ(Offer("PlayerSkillOfPanelUI"), "maxLevelNode");
}

// "Long Meditation" has a cap of 0 in the table: no rule reads it, so it is not offered, but a level stored by an
// older version is kept.
TEST_F(TrainingTest, ATrainingThatTheTableOffersNoLevelOfHasNoRowAndKeepsItsStoredLevel) {
    constexpr auto unread = ExerciseEnum::OnHookMaxTimeUp;
    // In the format string the doubled braces yield single JSON ones, and the lone pair takes the
    // kind's number.
    StartAtLevel(
        60, fmt::format(R"("PlayerExerciseList": [{{"exerciseEnum": {}, "level": 2}}])", static_cast<int>(unread)));
    Tap("PanelBtnController.exerciseBtn");
    Lines names;
    // Counts rows until the first index that is not shown, so it relies on the rows having no gap.
    for (size_t i = 0; Shown(fmt::format("ExerciseUI[{}]", i)); ++i) {
        names.push_back(TextOf(fmt::format("ExerciseUI[{}].nameText", i)));
    }
    EXPECT_EQ(names.size(), User().PlayerExerciseList.size() - 1);
    EXPECT_THAT(names, testing::Not(testing::Contains(Translate("Exercise_OnHookBonusMaxTime"))));
    // Zero days: the game is left and resumed on the same day, so the stored level has to survive
    // that.
    ComeBackAfterDays(0);
    // Looks the entry up by kind, since its place in the list need not match the enum's number.
    EXPECT_EQ(std::ranges::find(User().PlayerExerciseList, unread, &ExerciseData::exerciseEnum)->get()->level, 2);
}

TEST_F(TrainingTest, AnUnknownKindShowsNoName) {
    StartAtLevel(90);
    Training(0).exerciseEnum = static_cast<ExerciseEnum>(99);
    Tap("PanelBtnController.exerciseBtn");
    EXPECT_EQ(TextOf("ExerciseUI.nameText"), "");
}

}  // namespace
}  // namespace ember
