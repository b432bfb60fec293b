/*
 * Checks the guide task on the bottom bar from its creation to its payment, and the boosts, refill
 * and auto attack offered on the same bar. The level and swords in the loaded save decide which
 * tasks are possible. Progress comes from TriggerTask or from changing User() directly, and
 * results are read from the bar's text, the reported events and the account.
 */
#include <set>

#include "battle/levels/enemies_controller.h"
#include "ui/guide/bottom_ui_controller.h"
#include "ui/guide/guide_tasks.h"
#include "ui_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class GuideTest : public UITest {
protected:
    static BottomUIController& Bar() { return *GameSet::instance().bottomUIController; }
    std::string Line() const { return TextOf("BottomUIController.taskText"); }

    // Collects the distinct kinds out of 300 random draws, so that the result can be compared as a
    // set. Were seven kinds equally likely, the chance of missing a given one would be (6/7)^300,
    // about 10^-20.
    static std::set<TaskEnum> DrawnKinds() {
        std::set<TaskEnum> kinds;
        for (int i = 0; i < 300; ++i) kinds.insert(DrawGuideTask().kind);
        return kinds;
    }
};

TEST_F(GuideTest, ATaskCountsItsOwnDeedsReportsOnceAndPaysOnce) {
    StartPlaying(R"("NowPassLevel": 12, "MaxPassLevel": 11)");
    Bar().CreatTask(TaskEnum::AddOre, 4);
    // A deed of another kind must leave the count alone, so the line reads 3 and not 4 after the
    // next call.
    TriggerTask(TaskEnum::KillBoss, 1);
    TriggerTask(TaskEnum::AddOre, 3);
    EXPECT_EQ(Line(), "Mine ore: (3/4)");
    EXPECT_FALSE(Shown("BottomUIController.isTaskCompleteNode"));

    // 3 + 3 is cut to the target of 4 and completes the task. The third call comes after
    // completion and must not report the finish again.
    TriggerTask(TaskEnum::AddOre, 3);
    TriggerTask(TaskEnum::AddOre, 3);
    EXPECT_EQ(Line(), "Mine ore: (4/4)");
    EXPECT_THAT(Sent("GuideTask_Finish", {"GuideTask_ID"}), ElementsAre("AddOre_1"));

    const uint64_t before = User().Money;
    Tap("BottomUIController.taskBtn");
    Tap("BottomUIController.taskBtn");
    Wait(4);
    // The reward is 0.6 of an enemy's health at level 11, the highest level passed in this save,
    // rounded down. The second tap must add nothing to it.
    const auto health = static_cast<float>(EnemiesController::GetEnemyValueForLevel(11, false)->health);
    EXPECT_EQ(User().Money - before, Truncate<uint64_t>(health * 0.6f));
    EXPECT_THAT(Sent("GuideTask_Reward", {"GuideTask_ID"}), ElementsAre("AddOre_1"));
    EXPECT_EQ(Bar().currentTask, Tables().TeachTaskList.at(1).task);
}

TEST_F(GuideTest, AQueuedTaskComesFirstAndPointsAtItsFeature) {
    StartPlaying(R"("NowPassLevel": 61, "MaxPassLevel": 60)");
    Bar().orderTask = TaskEnum::AddExerciseLevel;
    Bar().orderTaskTargetValue = 1;
    // Refuses to create a teaching task because the queued one goes first. Once that has been
    // taken from the queue, the same call succeeds at the end of the case.
    EXPECT_FALSE(Bar().TryCreatTeachTask());
    Tap("BottomUIController.taskBtn");
    EXPECT_TRUE(Find<Node>("TipFingerUI").IsWithin(Find<Node>("PanelBtnController.exerciseBtn")));
    EXPECT_TRUE(Bar().TryCreatTeachTask());
}

TEST_F(GuideTest, ForgingTasksReadTheSwords) {
    StartPlaying(
        R"("PlayerSwordList": [{"weaponLevel": 1, "forgeLevel": 4}, {"weaponLevel": 1, "forgeLevel": 7}, {}])");
    Bar().CreatTask(TaskEnum::ForgeSwordTo, 9);
    EXPECT_EQ(Line(), "Forge a Lv.1 sword to +9: (7/9)");
    // The empty third entry is not counted as a sword, so three entries measure as 2.
    EXPECT_EQ(MeasureGuideTask(TaskEnum::HasSword), 2U);
    EXPECT_EQ(MeasureGuideTask(TaskEnum::ForgeSwordTo_2), 0U);

    // No level 1 sword has reached +9, yet the task finishes: having a sword of a higher level is
    // enough. Progress is measured from the swords, not added up from the 1 passed to TriggerTask.
    User().PlayerSwordList[0]->weaponLevel = 2;
    TriggerTask(TaskEnum::ForgeSwordTo, 1);
    EXPECT_TRUE(Bar().isTaskFinish);
}

TEST_F(GuideTest, OnlyTasksThatCanBeDoneAreDrawn) {
    using enum TaskEnum;
    StartPlaying();
    EXPECT_THAT(DrawnKinds(), UnorderedElementsAre(KillEnemy, KillBoss, EvolveSword, AddOre, UseMoney));

    StartPlaying(R"("NowPassLevel": 1001, "MaxPassLevel": 1000, "PlayerSwordList":
                    [{"weaponLevel": 40, "forgeLevel": 8}, {"weaponLevel": 40, "forgeLevel": 8}])");
    // With these stronger swords and a far higher level, EvolveSword and UseMoney drop out of the
    // draw, while forging, venture, exercise and skill tasks join it.
    EXPECT_THAT(DrawnKinds(), UnorderedElementsAre(KillEnemy, KillBoss, PassVenture_1, ForgeSword, AddOre,
                                                   AddExerciseLevel, AddSkillLevel));
}

TEST_F(GuideTest, ABoostGrowsByVideoUpToItsMaximum) {
    StartPlaying(R"("SpeedUpLevel": 9, "MoneyUpLevel": 2)");
    Tap("BottomUIController.moneyUpBtn");
    // Level 2 gives 40% and level 3 gives 60%. Declining here must leave MoneyUpLevel at 2, which
    // is checked after the other boost is bought.
    EXPECT_EQ(TextOf("GetAwardPanel.canNull_OldValueText"), "+40%");
    EXPECT_EQ(TextOf("GetAwardPanel.canNull_NewValueText"), "+60%");
    EXPECT_TRUE(Shown("GetAwardPanel.nextCaption"));
    Tap("GetAwardPanel.noBtn");

    Tap("BottomUIController.speedUpBtn");
    EXPECT_THAT(Sent("RV_Button_Show", {"Position"}), ElementsAre("RV_Profit", "RV_SpeedUp"));
    Tap("GameManager.speedUpPanel.yesBtn");
    WatchVideo();
    EXPECT_EQ(User().SpeedUpLevel, 10);
    EXPECT_EQ(User().MoneyUpLevel, 2);

    Tap("BottomUIController.speedUpBtn");
    Wait(0.5f);
    // The video raised the speed boost from 9 to 10, its maximum, so the panel has no next value
    // to offer and no yes button.
    EXPECT_EQ(TextOf("GetAwardPanel.canNull_NewValueText"), "Max");
    EXPECT_FALSE(Shown("GetAwardPanel.nextCaption"));
    EXPECT_FALSE(Shown("GetAwardPanel.yesBtn"));
}

TEST_F(GuideTest, AVideoRefillsMp) {
    StartPlaying(R"("NowPassLevel": 91, "MaxPassLevel": 90, "MP": 3, "RemoveAD": 1)");
    Tap("BottomUIController.powerUpBtn");
    // The save holds one ad removal, so yes pays at once and no video has to be watched.
    Tap("GetAwardPanel.yesBtn");
    EXPECT_EQ(TextOf("DownNodeUIController.powerText"), "50 / 50");
}

TEST_F(GuideTest, AutoAttackFightsUntilItsTimeIsUp) {
    StartPlaying(R"("RemoveAD": 1, "PlayerSwordList": [{"weaponLevel": 5}])");
    Tap("BottomUIController.autoAttackBtn");
    Tap("GetAwardPanel.yesBtn");
    Wait(55.5f);
    // Twenty minutes less 55.5 s leaves 1144.5 s, shown as 19:04 with the half second dropped.
    EXPECT_EQ(TextOf("BottomUIController.autoAttackTimerText"), "19:04");
    EXPECT_EQ(TapObstacle("BottomUIController.autoAttackBtn"), "is disabled");
    EXPECT_GT(User().NowPassLevel, 2);

    // Shortens the remaining time so that one second of waiting runs it out, after which the
    // button must be usable again.
    User().AutoAttackDuration = 0.5f;
    Wait(1);
    EXPECT_FALSE(Shown("BottomUIController.autoAttackTimerText"));
    EXPECT_EQ(TapObstacle("BottomUIController.autoAttackBtn"), "");
}

}  // namespace
}  // namespace ember
