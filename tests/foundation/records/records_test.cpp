/*
 * Checks the arithmetic of the player's records: swords, elements, outfits, skills and rewards.
 * Tests set round numbers in the tables or the records, let the rules compute, and compare the
 * fields or the blows noted on the stage. Random grades are checked by their shares over many
 * rolls. Bonuses reach a sword when its values are recomputed, so a test that ends some bonuses
 * broadcasts the update before it reads them again.
 */
#include <algorithm>

#include "foundation/foundation_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

class RecordsTest : public FoundationTest {
protected:
    RecordsTest() { StartWith(); }

    /// A sword of round numbers, in place of the table's third.
    static SwordData& RoundSword(uint64_t attack, int forgeLevel = 0) {
        // This edits the table's own row, so it must come before the sword is made from it, and it
        // also reaches earlier swords of level 3 when they are recomputed.
        MatterSwordData& row = GameSet::instance().matter->SwordList[3];
        row.baseAttack = attack;
        row.baseDurability = 1000;
        return AddSword(3, forgeLevel);
    }
    static std::shared_ptr<AffixData> Affix(AffixEnum kind, AffixLevel grade) {
        const MatterSwordAffixValue row{.affixEnum = kind};
        return std::make_shared<AffixData>(grade, &row);
    }
    static PlayerSkillData& Skill(PlayerSkillEnum kind, float value) {
        // The enum's value is the skill's place in the list.
        PlayerSkillData& skill = *User().PlayerSkillList.at(static_cast<size_t>(kind));
        skill.value = value;
        return skill;
    }
    /// How many of a hundred rolls give each of five grades, on average.
    static std::vector<double> Shares(const std::function<int()>& roll) {
        std::vector<double> shares(5);
        // Each of 20,000 rolls adds 0.005, which makes 100 in all, so the shares read as
        // percentages. A grade beyond the fifth throws.
        for (int i = 0; i < 20'000; ++i) shares.at(roll()) += 0.005;
        return shares;
    }
    // A share near 50% strays by about 0.35 points (one standard deviation) over 20,000 rolls, so
    // 1.2 points leave room for chance while still telling the tables' rows apart.
    static auto About(std::vector<double> percents) { return testing::Pointwise(testing::DoubleNear(1.2), percents); }
    static void Recompute() { _EventCenter::Broadcast(EventCode::UpdateAllSword); }

    std::shared_ptr<EnemyData> fox = std::make_shared<EnemyData>(EnemyData{"fox"});
};

TEST_F(RecordsTest, ACriticalHitDealsThreeTimesTheAttack) {
    SwordData& sword = RoundSword(100);
    EXPECT_EQ(sword._speed, 5);
    sword.OnAttack(fox);
    // Odds of 100 make the critical hit certain.
    sword._criticalHitOdds = 100;
    sword.OnAttack(fox);
    EXPECT_THAT(stage.blows, ElementsAre("Normal fox 100", "Critical fox 300"));
}

TEST_F(RecordsTest, ForgePricesAndOdds) {
    SwordData& sword = RoundSword(100, 3);
    // Each forge level adds 8% of the base attack: 100 + 3 * 8 = 124.
    EXPECT_EQ(sword._attack, 124);
    EXPECT_EQ(sword.GetForgeNeedsMoney(), 396);
    Train(ExerciseEnum::ForgeNeedsMoneyReduce, 10);
    // Ten percent off 396 is 356.4, and the fraction is dropped.
    EXPECT_EQ(sword.GetForgeNeedsMoney(), 356);
    EXPECT_FALSE(sword.GetForgeNeedsOre());

    // Level 3 plus 9 would be 12, but forging stops at 9, where the price becomes the largest
    // number so that no purse can meet it.
    sword.AddLevel(9);
    EXPECT_EQ(sword.forgeLevel, 9);
    EXPECT_EQ(sword.GetForgeNeedsMoney(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(sword.GetForgeNeedsOre()->back().enum_, OreEnum::SilverOre);

    EXPECT_EQ(AddSword(9, 5).GetForgeSuccessRate(), 70);
    EXPECT_EQ(AddSword(1, 8).GetForgeSuccessRate(), 100);
    EXPECT_EQ(AddSword(40, 8).GetForgeSuccessRate(), 6);
    EXPECT_EQ(AddSword(5).GetAffixNeedsSouls(), 300);
    // This training is given as a negative number, unlike the one for money above.
    Train(ExerciseEnum::ForgeNeedsSoulsReduce, -30);
    EXPECT_EQ(AddSword(10).GetAffixNeedsSouls(), 280);
}

TEST_F(RecordsTest, OnlyABlankJoinsTheFanWhenItEvolvesAndTheLastSwordStays) {
    SwordData& first = *User().PlayerSwordList.front();
    // Not yet forged to 9, so nothing happens: after the second call below the sword has risen by
    // one weapon level, not two.
    first.Evolve();
    EXPECT_EQ(first._attack, 20);
    first.AddLevel(9);
    first.Evolve();
    EXPECT_EQ(std::tuple(first.weaponLevel, first.forgeLevel, first._attack), std::tuple(2, 0, 53));
    EXPECT_EQ(stage.swordsAdded, 1);

    SwordData& last = AddSword(40, 9);
    // The table has no row after 40, so the sword keeps its levels and the log says why.
    last.Evolve();
    EXPECT_EQ(std::tuple(last.weaponLevel, last.forgeLevel), std::tuple(40, 9));
    EXPECT_EQ(Logged("Matter剑内容不足"), 1);

    // A level beyond the table is brought back to the last row, whose sprite the sword then takes.
    last.weaponLevel = 45;
    last.UpdateSwordValue();
    EXPECT_EQ(std::tuple(last.weaponLevel, last.sprite), std::tuple(40, Tables().SwordList[40].sprite));
    EXPECT_EQ(Logged("matter内容不足"), 1);
}

TEST_F(RecordsTest, EveryBonusAddsOnceAndLeavesWhenItEnds) {
    SwordData& sword = RoundSword(1000, 1);
    sword.affixList = {Affix(AffixEnum::GongJiLi, AffixLevel::B), Affix(AffixEnum::BaoShang, AffixLevel::S)};
    LMData& ice = *UserDataGet::GetUserData(LMEnum::Ice);
    ice.affixList = {std::make_shared<LMAffixData>(LMAffixEnum::AllSwordAttackUp, AffixLevel::S)};
    Data_Outfit jacket;
    jacket.type = OutfitType::Jacket;
    jacket.value_DamageUp = 3, jacket.value_CriticalHitOdds = 4, jacket.value_Speed = 40, jacket.valueOfOutfitType = 5;
    PlayerSkillData& fury = Skill(PlayerSkillEnum::AttackUp, 20.9f);
    const auto stats = [&] {
        return std::tuple(sword._attack, sword._criticalHitOdds, sword._criticalHitValue, sword._speed);
    };

    // The second Apply of the same record must not add its bonus again.
    ice.Apply(), ice.Apply();
    jacket.Apply(), jacket.Apply();
    fury.action(true);
    User().AddSpeedUpLevel();
    // The attack is the base, 8% for the forge level, 10% from the sword's affix, 10% from Ice's,
    // 3% from the jacket and 20% from the skill, whose 20.9 loses its fraction. The odds are the
    // jacket's 4 and its type's bonus of 5. The speed gains 40% of 5 and one level.
    EXPECT_EQ(stats(), std::tuple(1000 + 80 + 100 + 100 + 30 + 200, 9, 250, 5 + 2 + 1));
    EXPECT_EQ(Logged("尝试二次施加委托"), 1);
    EXPECT_EQ(UserDataGet::GetAffixString(*sword.affixList[0]), "<color=#9559AF>[B] Attack+10%</color>");

    ice.Clear();
    jacket.Reset();
    fury.action(false);
    Recompute();
    // What remains is the sword's own, 1000 + 80 + 100, and the speed level, which does not end.
    EXPECT_EQ(stats(), std::tuple(1180, 0, 250, 6));
}

TEST_F(RecordsTest, GradesFallAsTheirTablesSay) {
    const auto swordGrades = [&](int level) {
        // The sword stays in the player's list, which keeps this reference valid during the rolls.
        const SwordData& sword = AddSword(level);
        return Shares([&] { return static_cast<int>(UserDataGet::GetRandAffix(sword)->affixLevel); });
    };
    EXPECT_THAT(swordGrades(4), About({50, 40, 10, 0, 0}));
    EXPECT_THAT(swordGrades(10), About({0, 10, 40, 30, 20}));
    EXPECT_THAT(swordGrades(40), About({2, 3, 15, 30, 50}));

    const auto elementGrades = [&](int level) {
        const LMData element("Ice", level, LMEnum::Ice);
        return Shares([&] { return static_cast<int>(LMAffixData::CreatRandAffix(element)->affixLevel); });
    };
    EXPECT_THAT(elementGrades(3), About({20, 40, 20, 15, 5}));
    EXPECT_THAT(elementGrades(12), About({1, 1, 1, 40, 57}));

    const auto outfitGrades = [&](OutfitLevel asked) {
        return Shares([&] { return static_cast<int>(Data_Outfit::CreatRandOutFit(asked)->level); });
    };
    EXPECT_THAT(outfitGrades(OutfitLevel::White), About({50, 30, 15, 4, 1}));
    EXPECT_THAT(outfitGrades(OutfitLevel::Red), About({0, 0, 0, 0, 100}));
}

TEST_F(RecordsTest, AnElementsLevelsDoubleInPriceAndItsOddsComeFromAffixes) {
    LMData& fire = *UserDataGet::GetUserData(LMEnum::Fire);
    fire.affixList = {std::make_shared<LMAffixData>(LMAffixEnum::LmOddsUp, AffixLevel::B),
                      std::make_shared<LMAffixData>(LMAffixEnum::LmOddsUp, AffixLevel::S)};
    // One short of the first price, so the try costs nothing, raises nothing and only shows the
    // tip.
    fire.LSNum = 9;
    fire.TryUpLmLevel();
    EXPECT_THAT(stage.tips, ElementsAre(Translate("TipMess_NeedsLS")));

    // The prices of four levels, from 1 to 5, spent to the last one. The next is 10 * 2^4 = 160.
    fire.LSNum = 10 + 20 + 40 + 80;
    for (int i = 0; i < 4; ++i) fire.TryUpLmLevel();
    EXPECT_EQ(std::tuple(fire.level, fire.LSNum, fire.GetLmUpNeedsLS(), fire.odds), std::tuple(5, 0, 160, 13));
    // Doubling this often would overflow, so the price stops at the largest number.
    fire.level = 999;
    EXPECT_EQ(fire.GetLmUpNeedsLS(), std::numeric_limits<uint64_t>::max());
}

TEST_F(RecordsTest, ElementSkillsAndTheSpreadOfIce) {
    const auto enemy = [](const char* name) { return std::make_shared<EnemyData>(EnemyData{name}); };
    // Ice strikes its target and then two others in the list's order, passing over the fox itself,
    // so c is spared.
    stage.enemies = {enemy("a"), fox, enemy("b"), enemy("c")};
    const SwordData& sword = RoundSword(1000);
    for (const auto& element : User().PlayerLMList) element->PlaySkill(sword, fox);
    EXPECT_THAT(stage.blows, ElementsAre("Fire fox 840", "Ice fox 600", "Ice a 600", "Ice b 600", "Soil fox 1950",
                                         "Wind fox 800", "Mine fox 1000"));
}

TEST_F(RecordsTest, TheRepairSkillNeverGoesBeyondFull) {
    for (const uint64_t left : {500, 950, 1000}) {
        SwordData& sword = RoundSword(100);
        sword._durability = left;
        stage.wholeSwords.push_back({sword.shared_from_this(), 1000});
    }
    User().UpdateSwordTotalValue();
    const Counter refreshes(EventCode::OnUpdateDurability);
    // 12.9 counts as 12% of the full 1000. So 500 becomes 620, 950 would become 1070 and stops at
    // 1000, and the whole sword stays as it is.
    PlayerSkillData& mend = Skill(PlayerSkillEnum::RecoverDurability, 12.9f);
    mend.action(true), mend.action(false);
    EXPECT_EQ(stage.wholeSwords[0].record->_durability, 620);
    // The total covers the fan's whole swords, without the player's starting one.
    EXPECT_EQ(User().TotalDurability, 620 + 1000 + 1000);
    EXPECT_EQ(refreshes.count, 2);
}

TEST_F(RecordsTest, AreaSkillsStrikeOnlyOnTheCast) {
    User().TotalAttack = 1000;
    for (const auto kind : {PlayerSkillEnum::Thunderstorm, PlayerSkillEnum::Meteorite}) {
        PlayerSkillData& skill = Skill(kind, 55);
        // Each blow is 55% of 1000. Thunderstorm strikes three times and Meteorite once, and
        // ending either adds no blow.
        skill.action(true), skill.action(false);
    }
    EXPECT_THAT(stage.blows, ElementsAre("Bolt all 550", "Bolt all 550", "Bolt all 550", "Meteors all 550"));
}

TEST_F(RecordsTest, AnOutfitRollsAroundItsGradeAndSortsByTypeThenGrade) {
    GameSet::instance().matter->OutfitLevelDataList[2].baseValue_DamageUp = 40;
    std::vector<int> damages, bonuses;
    // Enough rolls that both ends of a range of 41 values are all but sure to turn up.
    for (int i = 0; i < 2000; ++i) {
        const Data_Outfit hat(OutfitType::Hat, OutfitLevel::Blue);
        damages.push_back(hat.value_DamageUp);
        bonuses.push_back(hat.valueOfOutfitType);
    }
    // A base of 40 rolls from half to one and a half times itself.
    EXPECT_EQ(std::tuple(std::ranges::min(damages), std::ranges::max(damages)), std::tuple(20, 60));
    EXPECT_EQ(std::tuple(std::ranges::min(bonuses), std::ranges::max(bonuses)), std::tuple(40, 60));

    const Data_Outfit whiteHat(OutfitType::Hat, OutfitLevel::White);
    // The type decides first, whatever the grade. Within a type the higher grade comes first.
    EXPECT_LT(whiteHat.CompareTo({OutfitType::Shoes, OutfitLevel::Red}), 0);
    EXPECT_GT(whiteHat.CompareTo({OutfitType::Hat, OutfitLevel::Red}), 0);
}

TEST_F(RecordsTest, ARewardIsBoostedAndEmptiesItsPool) {
    User().MoneyUpLevel = 1;
    User().RewardPool_Money = 30;
    User().RewardPool_Jade = 8;
    // The amounts of zero make no reward, so two are left.
    const RewardGroup group(100, 5, 0, 0);
    ASSERT_EQ(group.rewardList.size(), 2);
    for (const RewardData& reward : group.rewardList) reward.GetReward();
    // One level adds 20% to the money, 100 to 120, and the pool of 30 empties instead of going
    // below zero. Jade is not raised: 5 of 8 leave 3.
    EXPECT_EQ(std::tuple(User().Money, User().RewardPool_Money, User().Jade, User().RewardPool_Jade),
              std::tuple(120, 0, 5, 3));
}

}  // namespace

}  // namespace ember
