/*
 * Checks what starting the game does to the player's state: a first start, a return after time
 * away, and a restart that must not apply a bonus or payment twice. A typical test calls
 * StartWith, changes User() directly, calls ComeBack with the seconds away, which may be negative,
 * and reads User() again. The clock and the state carry over from one ComeBack to the next, so
 * gaps add up and the order of calls matters.
 */
#include "foundation/foundation_test.h"
#include "foundation/state/time_stamp.h"

namespace ember {
namespace {

using testing::ElementsAre;
using GameSetTest = FoundationTest;

// Times are in seconds, and 64-bit because 719,162 * day is 62,135,596,800, far beyond a 32-bit
// int.
constexpr int64_t minute = 60;
constexpr int64_t hour = 60 * minute;
constexpr int64_t day = 24 * hour;

TEST_F(GameSetTest, AFirstStartMakesAWholePlayer) {
    StartUp();
    const UserData& user = User();
    const SwordData& blank = *user.PlayerSwordList.at(0);
    EXPECT_EQ(std::tuple(blank.weaponLevel, blank.baseAttack, blank._durability, blank.swordIndex),
              std::tuple(0, 0, 0, 1));
    EXPECT_EQ(blank.sprite, Sprite::Find("swords/00"));
    std::string ores;
    for (const auto& stack : user.PlayerOreList) ores += ToText(stack->count);
    EXPECT_EQ(ores, "1100000000");
    EXPECT_EQ(std::tuple(user.PlayerLMList.size(), user.PlayerSkillList.size(), user.PlayerExerciseList.size()),
              std::tuple(5, 6, 15));
    EXPECT_THAT(user.PlayerApplyOutfitList, ElementsAre(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(std::tuple(user.Day, user.PickAxe, user.MP, user.IAPData.OutfitBonusTimer), std::tuple(4, 15, 50, 0));
    EXPECT_EQ(user.TimeStamp - App<Clock>().UnixSeconds(), 719'162 * day);
    EXPECT_EQ(user.VentureData.venture_3_durationTime, 14 * hour);
    EXPECT_EQ(Logged("ERROR") + Logged("repaired"), 0);
}

TEST_F(GameSetTest, AnUnfinishedTutorialStartsOver) {
    StartUp();
    User().Money = 500;
    // With no time away a kept save would still hold the 500, so a balance of 0 shows that the
    // player was made anew.
    ComeBack(0);
    EXPECT_EQ(User().Money, 0);
    EXPECT_EQ(_EventCenter::ListenerCount(), 6 + 1 + 1) << "the state, its sword and the offer's countdown";
}

TEST_F(GameSetTest, TimeAwayOnTheSameDayGivesAPickAxeAMinute) {
    StartWith();
    // Only whole minutes count, so 30 and -59 seconds give nothing. Two minutes backwards fills
    // the supply to 15, and an hour forward stops at that same limit. Together the moves come to
    // about 65 minutes.
    const std::pair<int64_t, int> cases[] = {{7 * minute, 7}, {30, 0}, {-59, 0}, {-2 * minute, 15}, {hour, 15}};
    for (const auto& [away, pickAxes] : cases) {
        User().PickAxe = 0;
        ComeBack(away);
        EXPECT_EQ(User().PickAxe, pickAxes) << away;
        EXPECT_EQ(Logged("新的一天"), 0);
    }
}

TEST_F(GameSetTest, ANewDayRestoresWhatIsDailyAndKeepsTheRest) {
    StartWith();
    // Fourteen hours is less than a full day yet already brings a new one. The longer gaps can
    // land on the same day of the month, or the same day and month, where comparing only part of
    // the date would see no change.
    for (const int64_t away : {14 * hour, 31 * day, 365 * day}) {
        SCOPED_TRACE(away);
        UserData& before = User();
        before.PickAxe = 0;
        before.Jade = 77;
        before.VideoBonusData.SwordUpCount = before.VideoBonusData.LMVentureList[4] = 0;
        before.TimeBonusData.OnlineTimeBonusCounter_1 = before.TimeBonusData.OnlineTimeBonusCounter_2 = 100;
        before.TimeBonusData.CanGetSignInBonus = before.TimeBonusData.CanGetBonusArray[8] = false;
        before.TimeBonusData.SignInBonusCounter = 7;
        before.TimeBonusData.OnlineTimeBonus2_JadeCount = 3;
        before.VentureData.venture_2_List[2]->canUseNum = 0;
        before.VentureData.venture_3_MaxPassCount = before.VentureData.ventureMaxPassCount_1 = 9;

        ComeBack(away);
        const UserData& user = User();
        const SaveTimeBonusData& time = user.TimeBonusData;
        const SaveVentureData& venture = user.VentureData;
        EXPECT_EQ(std::tuple(user.PickAxe, user.VideoBonusData.SwordUpCount, user.VideoBonusData.LMVentureList[4]),
                  std::tuple(15, 5, 1));
        EXPECT_EQ(std::tuple(time.OnlineTimeBonusCounter_1, time.OnlineTimeBonusCounter_2, time.SignInBonusCounter),
                  std::tuple(0, 0, 0));
        EXPECT_TRUE(time.CanGetSignInBonus && time.CanGetBonusArray[8]);
        EXPECT_EQ(std::tuple(venture.venture_2_List[2]->canUseNum, venture.venture_3_MaxPassCount), std::tuple(1, 1));
        EXPECT_EQ(std::tuple(user.Jade, time.OnlineTimeBonus2_JadeCount, venture.ventureMaxPassCount_1),
                  std::tuple(77, 3, 9));
    }
}

TEST_F(GameSetTest, BonusesAreOnTheSwordsOnceAfterARestart) {
    StartWith();
    const auto hat = Data_Outfit::CreatRandOutFit(OutfitLevel::Red);
    (User().PlayerApplyOutfitList[static_cast<size_t>(hat->type)] = hat)->Apply();
    User().PlayerLMList[0]->affixList = {std::make_shared<LMAffixData>(LMAffixEnum::AllSwordAttackUp, AffixLevel::S)};
    User().PlayerLMList[0]->Apply();
    // Taken after both bonuses are applied, so the same figure after the restart means they were
    // neither lost nor added twice.
    const uint64_t attack = AddSword(6, 2)._attack;

    ComeBack(day);
    EXPECT_EQ(User().PlayerSwordList[1]->_attack, attack);
    // Without this, the equality above would also hold if no bonus had ever reached the sword.
    EXPECT_GT(attack, User().PlayerSwordList[1]->ForgedAttack());
    EXPECT_EQ(User().PlayerSwordList[1]->sprite, Sprite::Find("swords/06"));
}

TEST_F(GameSetTest, TheSubscriptionCountsWholeDaysAtEachStart) {
    StartWith();
    User().IAPData.OnBuySubscribe();
    // Days left are rounded down: 29 an hour after buying, 27 after 49 hours in all. Past the end
    // the count stops at 0 instead of going negative.
    ComeBack(hour);
    EXPECT_EQ(std::tuple(User().IAPData.RemainingDay, Panel(PanelKind::Subscription).shown), std::tuple(29, 0));
    ComeBack(2 * day);
    EXPECT_EQ(std::tuple(User().IAPData.RemainingDay, Panel(PanelKind::Subscription).shown), std::tuple(27, 1));
    ComeBack(31 * day);
    EXPECT_EQ(std::tuple(User().IAPData.RemainingDay, User().IAPData.LastDay.day), std::tuple(0, 6));
}

TEST_F(GameSetTest, TheOutfitOfferRunsOutWhileAwayAndTheSecondWaitsForANewDay) {
    StartWith();
    User().IAPData.IsOutfitBonus_1_Showing = true;
    User().IAPData.ResetOutfitBonusTimer();
    Tick(10);
    ComeBack(hour);
    EXPECT_EQ(User().IAPData.OutfitBonusTimer, 47 * hour - 10);

    User().IAPData.OutfitBonusTimer = 10;
    ComeBack(hour);
    const Counter closings(EventCode::Set_IAPOutfitNode_Close);
    Tick(3);
    EXPECT_EQ(std::tuple(User().IAPData.IsOutfitBonus_1_Showing, closings.count), std::tuple(false, 1));

    // The flag alone is not enough: ticks after a same-day return show no panel. A new day shows
    // it with a full 48 hours, less the three ticked seconds.
    User().IAPData.IsOutfitBonus_2_Showing = true;
    ComeBack(hour);
    Tick(3);
    EXPECT_EQ(Panel(PanelKind::OutfitOffer).shown, 0);
    ComeBack(day);
    Tick(3);
    EXPECT_EQ(std::tuple(Panel(PanelKind::OutfitOffer).shown, User().IAPData.OutfitBonusTimer),
              std::tuple(1, 48 * hour - 3));
}

TEST_F(GameSetTest, AClockSetBackNeverLengthensTheOutfitOffer) {
    StartWith();
    User().IAPData.IsOutfitBonus_1_Showing = true;
    User().IAPData.ResetOutfitBonusTimer();
    Tick(10);
    // Going back a year counts as no time away, so just the 10 ticked seconds are gone. The next
    // hour is measured from the set-back clock, not from the old stamp.
    ComeBack(-365 * day);
    EXPECT_EQ(User().IAPData.OutfitBonusTimer, 48 * hour - 10);
    ComeBack(hour);
    EXPECT_EQ(User().IAPData.OutfitBonusTimer, 47 * hour - 10);

    // A countdown that a clock set back stretched before is no longer than the offer.
    User().IAPData.OutfitBonusTimer = 365 * day;
    ComeBack(0);
    EXPECT_EQ(User().IAPData.OutfitBonusTimer, 48 * hour);
}

TEST_F(GameSetTest, AParkedPurchaseAndPooledRewardsArePaidOnceAndSaved) {
    GameSet& game = GameSet::instance();
    game.IAP_IsPurchaseCallNeedsInvoke = true;
    game.PurchaseCall = [&] {
        // These checks would pass unnoticed if the parked call never ran; the 2000 Jade in the
        // final total proves that it did.
        EXPECT_FALSE(game.IAP_IsGameReady);
        EXPECT_THAT(Events("Home_Show"), testing::IsEmpty());
        User().AddJade(2000);
    };
    StartWith(R"("RewardPool_Money": 100, "RewardPool_Jade": 5, "MoneyUpLevel": 10)");
    StartUp();
    EXPECT_THAT(Events("Home_Show"), ElementsAre("Home_Show"));

    NextRun();
    StartUp();
    // 2000 from the purchase plus 5 from the pool; a second payment would show as more. The pooled
    // money stays 100 despite a MoneyUpLevel of 10.
    EXPECT_EQ(std::tuple(User().Money, User().Jade), std::tuple(100, 2005));
}

}  // namespace

}  // namespace ember
