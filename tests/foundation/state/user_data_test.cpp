/*
 * Checks how a running player's balances, levels, locks and idle rewards change. The fixture
 * starts the game in its constructor; a test then sets fields on User(), calls a method and reads
 * the result from the player, the panels, the events or the log. Tests move time themselves: Tick
 * for seconds of play, OnFixedUpdateTrigger for single steps, ComeBack for a new run. Expected
 * numbers build on what StartWith leaves, so other starting values would shift them.
 */
#include "foundation/foundation_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UserDataTest : public FoundationTest {
protected:
    UserDataTest() {
        StartWith();
        Events("");
    }
};

TEST_F(UserDataTest, MoneyIsBoostedAndBalancesSaturate) {
    constexpr uint64_t largest = std::numeric_limits<uint64_t>::max();
    for (int i = 0; i < 12; ++i) User().AddMoneyUpLevel();
    Train(ExerciseEnum::MoneyUp, 15);
    User().AddMoney(1000);
    EXPECT_EQ(User().Money, 3150);

    // The boost made 3150 of 1000, so half the range times 3.15 no longer fits and must stop at
    // the largest value instead of wrapping round.
    User().AddMoney(largest / 2);
    User().AddJade(largest), User().AddJade(1);
    EXPECT_EQ(std::tuple(User().Money, User().Jade), std::tuple(largest, largest));
}

TEST_F(UserDataTest, EverySpendOfMoneyGetsTheDiscount) {
    Train(ExerciseEnum::ForgeNeedsMoneyReduce, 15);
    // The discount turns 1000 into 850, so 849 is one short. The refused spend takes nothing: 849
    // + 51 - 850 leaves 50.
    User().Money = 849;
    EXPECT_FALSE(User().TryUseMoney(1000));
    EXPECT_THAT(stage.tips, ElementsAre(Translate("TipMess_NeedsMoney")));
    User().Money += 51;
    EXPECT_TRUE(User().TryUseMoney(1000));
    EXPECT_EQ(User().Money, 50);
}

TEST_F(UserDataTest, AShortageOfJadeOffersTheStarterPacksAndThenAVideo) {
    User().Jade = 9;
    User().IAPData.IsStartBonus_1_Tiped = User().IAPData.IsStartBonus_2_Tiped = true;
    // The second call runs because the first returns false. Each opens the store once, using up
    // the two starter pack flags, so only the third shortage sets the video offer, worth 200 Jade.
    EXPECT_FALSE(User().TryUseJade(10) || User().TryUseJade(10));
    EXPECT_EQ(Panel(PanelKind::Store).shown, 2);
    EXPECT_FALSE(Panel(PanelKind::JadeOffer).yes);

    EXPECT_FALSE(User().TryUseJade(10));
    User().RemoveAD = 1;
    Panel(PanelKind::JadeOffer).yes();
    EXPECT_EQ(User().Jade, 209);
}

TEST_F(UserDataTest, PickAxesAndMPStayWithinTheirLimits) {
    UserData& user = User();
    user.PickAxe = 5;
    // A negative amount does not subtract; it fills the supply to its limit of 15.
    user.AddPickAxe(-100);
    EXPECT_EQ(user.PickAxe, 15);

    user.MP = 7;
    EXPECT_FALSE(user.TryUseMP(7.5f));
    user.MP = 8;
    EXPECT_TRUE(user.TryUseMP(7.5f));
    user.RecoverPower();
    EXPECT_EQ(user.MP, 1 + 2);
    // 1e30 is beyond any standard integer type, so the limit of 50 has to be applied before a
    // conversion to one.
    user.AddMP(1e30f);
    EXPECT_EQ(user.MP, 50);
}

TEST_F(UserDataTest, OreIsPaidWholeOrNotAtAll) {
    const Counter refreshes(EventCode::OnUpdateOre);
    const std::vector<OreData> price{{OreEnum::CopperOre, 1}, {OreEnum::IronOre, 2}};
    // There is enough copper but one iron too few, and the copper must stay untouched. Two more
    // iron make 3, of which 2 are paid. GetHasNumber reads the player's stock, not the price.
    EXPECT_FALSE(User().TryUseOre(price));
    EXPECT_EQ(price[0].GetHasNumber(), 1);
    User().AddOre(OreEnum::IronOre, 2);
    EXPECT_TRUE(User().TryUseOre(price));
    EXPECT_EQ(std::tuple(price[0].GetHasNumber(), price[1].GetHasNumber(), refreshes.count), std::tuple(0, 1, 0));
}

TEST_F(UserDataTest, LevelsStopAtTheirMaximum) {
    for (int i = 0; i < 8; ++i) User().AddExerciseLevel(ExerciseEnum::MPRecoverValue);
    EXPECT_EQ(UserDataGet::GetExerciseValue(ExerciseEnum::MPRecoverValue), 2 + 6);
    EXPECT_EQ(Events("Buff_Upgrade", "Buff_Name").back(), "Buff_Upgrade MPRecoverValue");

    PlayerSkillData& skill = *User().PlayerSkillList.front();
    EXPECT_EQ(skill.GetNeedsMoney(), 2000);
    // More calls than there are levels: the surplus ones must leave the level at 40 and the values
    // derived from it unchanged.
    for (int i = 0; i < 42; ++i) User().AddSkillLevel(skill);
    EXPECT_EQ(std::tuple(skill.level, skill.value, skill.needsMP), std::tuple(40, 30.0f, 25.0f));
}

TEST_F(UserDataTest, ABalanceIsReportedOnceTwoSecondsAfterItsLastGain) {
    const auto steps = [](int count) {
        for (int i = 0; i < count; ++i) _EventCenter::Broadcast(EventCode::OnFixedUpdateTrigger);
    };
    for (int second = 0; second < 5; ++second) {
        User().AddMoney(1);
        steps(50);
    }
    // Fifty steps make a second, and each gain restarts the wait. With the 50 steps after the last
    // gain this makes 99, just short of two seconds; the next two steps cross the mark. Spending
    // afterwards starts no new report.
    steps(49);
    EXPECT_EQ(Logged("上报金钱"), 0);
    steps(2);
    EXPECT_EQ(Logged("上报金钱"), 1);
    User().TryUseMoney(1);
    steps(500);
    EXPECT_EQ(Logged("上报"), 1);
}

TEST_F(UserDataTest, AFeatureIsAnnouncedOnceInARunAtExactlyItsLevel) {
    const auto reach = [](int best) {
        User().MaxPassLevel = best;
        User().LockData.UpdateLockData();
    };
    reach(19);
    EXPECT_TRUE(UserDataGet::GetIsLock(LockType::Venture));
    reach(20), reach(20);
    EXPECT_FALSE(UserDataGet::GetIsLock(LockType::Venture));
    EXPECT_THAT(Panel(PanelKind::Notice).messages, ElementsAre(Translate("TipMess_UnLock_Venture_1")));

    ComeBack(0);
    // The name fragment matches every unlock event, and the element's type is appended where an
    // event carries one.
    reach(20), reach(51), reach(99);
    EXPECT_THAT(stage.queuedTasks, ElementsAre(TaskEnum::PassVenture_2));
    EXPECT_THAT(Events("_Unlock", "Element_Type"),
                ElementsAre("Tower_Unlock", "Mountain_Unlock", "DailyChallenge_Unlock", "Element_Unlock Fire",
                            "Element_Unlock Soil", "Element_Unlock Ice"));
}

TEST_F(UserDataTest, EachSkillIsOpenedByTheOneBeforeIt) {
    const auto locksAt = [](int best) {
        User().MaxPassLevel = best;
        User().LockData.UpdateLockData();
        std::string locks;
        for (const int type : {80, 1, 2, 3, 4, 5}) locks += UserDataGet::GetIsLock(LockSkillType{type}) ? '#' : '.';
        return locks;
    };
    User().PlayerSkillList[0]->level = 3;
    User().PlayerSkillList[1]->level = 2;
    // Below level 80 all stay locked, whatever the skills' own levels. From 80 on, the front
    // skill's level 3 is enough to open the next, while level 2 in the second opens nothing
    // further.
    EXPECT_EQ(locksAt(79), "######");
    EXPECT_EQ(locksAt(80), "..####");
    EXPECT_EQ(locksAt(81), "..####");
    EXPECT_THAT(Events("Skill_Unlock", "Skill_Name"), ElementsAre("Skill_Unlock AttackUp"));

    // A list shorter than the set of skills must read as locked, not be indexed past its end.
    User().PlayerSkillList.resize(1);
    EXPECT_EQ(locksAt(81), "..####");
}

TEST_F(UserDataTest, IdleIncomeGrowsWithTheBestLevelUpToItsCap) {
    const struct {
        int best;
        uint32_t seconds;
        uint64_t jade;
    } cases[] = {{25, 600, 0}, {100, 600, 0}, {100, 3600, 2}, {4990, 3600, 102}};
    SaveTimeBonusData& idle = User().TimeBonusData;
    for (const auto& [best, seconds, jade] : cases) {
        User().MaxPassLevel = best;
        // One tick lands exactly on the case's second. The Jade count is not cleared between
        // cases, so the last one starts from 2.
        idle.OnlineTimeBonusCounter_2 = seconds - 1;
        Tick(1);
        EXPECT_EQ(idle.OnlineTimeBonus2_JadeCount, jade) << best;
    }
    Tick(4000);
    EXPECT_EQ(idle.OnlineTimeBonusCounter_2, 2 * 3600);
}

TEST_F(UserDataTest, IdleAndSignInRewardsGoThroughTheRewardList) {
    SaveTimeBonusData& bonus = User().TimeBonusData;
    Tick(59);
    bonus.GetOnlineBonus_2(1);
    bonus.GetSingeBonus(7), bonus.GetSingeBonus(-1);
    EXPECT_THAT(Panel(PanelKind::RewardList).rewards, IsEmpty());

    Train(ExerciseEnum::OnHookAwardUp, 0);
    bonus.OnlineTimeBonusCounter_2 = 3600;
    bonus.OnlineTimeBonus2_SoulsCount = 4;
    // The argument multiplies the reward, so 4 souls become 8. The second call adds nothing
    // because the first has used up the idle time and counts.
    bonus.GetOnlineBonus_2(2), bonus.GetOnlineBonus_2(2);
    bonus.GetSingeBonus(6);
    EXPECT_THAT(Panel(PanelKind::RewardList).rewards, ElementsAre("Money 19920", "Souls 8", "Jade 1000"));
}

}  // namespace

}  // namespace ember
