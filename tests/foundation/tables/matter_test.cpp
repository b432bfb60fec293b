/*
 * Checks the game's Matter tables: that the sword rows agree with the rule that computes them,
 * that CheckMatter names each kind of mistake in the data file, and that lookups and number texts
 * behave at their limits. The tests of mistakes put an altered copy of data/Matter.xml in place
 * and look for the resulting message. The lookup tests call StartWith first and then read the
 * loaded tables through Tables or UserDataGet. Several tests also count logged errors, so an extra
 * error from a call fails them.
 */
#include <fmt/core.h>

#include "engine/assets/content.h"
#include "engine/core/content_error.h"
#include "foundation/foundation_test.h"
#include "foundation/tables/matter_check.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using MatterTest = FoundationTest;

TEST_F(MatterTest, TheSwordTableIsWhatItsRuleGives) {
    StartWith();
    // The rule recomputes its own copy, so the loop below still compares against the rows as they
    // were loaded.
    Matter ruled = Tables();
    ruled.UpdateSwordValue();
    std::vector<uint64_t> attacks;
    for (const MatterSwordData& row : Tables().SwordList) {
        // Rows are looked up by weaponLevel, so a sword's level must also be its index in
        // SwordList.
        EXPECT_EQ(row.baseAttack, ruled.SwordList[row.weaponLevel].baseAttack) << row.weaponLevel;
        EXPECT_EQ(row.baseDurability, ruled.SwordList[row.weaponLevel].baseDurability) << row.weaponLevel;
        if (row.weaponLevel <= 6) attacks.push_back(row.baseAttack);
    }
    // Fixed numbers for levels 0 to 6 catch a change made to the rule and the table together,
    // which the comparison above would let through.
    EXPECT_THAT(attacks, ElementsAre(0, 20, 53, 140, 367, 954, 2456));
}

TEST_F(MatterTest, TheCheckPointsAtWhatTheRulesCannotWorkWith) {
    const struct {
        // The text sound from the shipped file is replaced by broken, and problem must then appear
        // in a reported mistake.
        std::string_view sound, broken, problem;
    } cases[] = {
        {R"(<row awardEnum="NoAD")", R"(<row awardEnum="Jade")", "needs one row for NoAD"},
        {R"(level="1" oreData="CopperOre:1)", R"(level="1" oreData="GoldOre:1)",
         "GoldOre is asked for before it unlocks"},
        {R"(level="0" oreData="CopperOre:1)", R"(level="0" oreData="CopperOre:2)", "the tutorial has one copper"},
        {R"(levelUpValue="0.05")", R"(levelUpValue="0.1")", "AutoAttackTimerReduce must stay at least 0 and below 1"},
        {R"("MaxPickAxe" baseValue="15" levelUpValue="1")", R"("MaxPickAxe" baseValue="15" levelUpValue="1.5")",
         "whole"},
        {R"(maxLevel="0")", R"(maxLevel="5")", "must not be for sale"},
        {R"(maxLevel="79")", R"(maxLevel="80")", "the cost curve ends"},
        {R"(baseNeedMP="35")", R"(baseNeedMP="51")", "costs more than MaxMP"},
        {R"(needsTime="120")", R"(needsTime="121")", "between 1 and 120"},
        {R"("PassReach" targetValue="20")", R"("PassReach" targetValue="19")", "comes before a PassReach"},
        {R"(swords/07)", R"(swords/77)", "swords/77"},
        {R"(<row awardEnum="NoAD")", R"(<row colour="red" awardEnum="NoAD")", "nothing here reads 'colour'"},
    };
    // The shipped file must have no mistakes to begin with, or a case below could pass on one that
    // was already there.
    EXPECT_THAT(CheckMatter(), testing::IsEmpty());
    const std::string shipped = *App<Content>().Read("data/Matter.xml");
    for (const auto& [sound, broken, problem] : cases) {
        // Each case starts again from the shipped text, so mistakes do not pile up from one case
        // to the next.
        AddFile("data/Matter.xml", Replace(shipped, sound, broken));
        std::vector<std::string> mistakes;
        try {
            mistakes = CheckMatter();
        } catch (const ContentError& error) {
            // A mistake may be thrown while the file is read or listed by the check afterwards.
            // Both end up in one list, so a case need not know which of the two finds it.
            mistakes = {error.what()};
        }
        EXPECT_THAT(mistakes, testing::Contains(AllOf(testing::ContainsRegex("^content/data/Matter.xml:[0-9]+: "),
                                                      HasSubstr(problem))));
    }
}

TEST_F(MatterTest, AMissingTemplateLoadsEmptyAndFailsTheCheck) {
    AddFile("data/Matter.xml", Replace(*App<Content>().Read("data/Matter.xml"), "boss-toad", "boss-newt"));
    StartWith();
    // Loading goes on past the unknown name and leaves an empty entry; only the template check
    // reports it.
    EXPECT_FALSE(Tables().BossList[1]);
    EXPECT_THAT(CheckMatterTemplates(), testing::Contains(HasSubstr("there is no template 'boss-newt'")));
}

TEST_F(MatterTest, LargeNumbersAreTruncatedToTheirUnit) {
    // Digits are cut off, never rounded up: 19,990 is 1.999e4 and shows as 1.9e4. The decimal goes
    // once the number before the unit reaches 100, as in 100e4, except in the largest unit, where
    // 2e18 still shows as 200.0e16.
    const std::pair<uint64_t, std::string_view> cases[] = {
        {9999, "9999"},
        {10'000, "1.0e4"},
        {19'990, "1.9e4"},
        {999'999, "99.9e4"},
        {1'000'000, "100e4"},
        {99'999'999, "9999e4"},
        {123'456'789, "1.2e8"},
        {5'000'000'000'000, "5.0e12"},
        {10'000'000'000'000'000, "1.0e16"},
        {2'000'000'000'000'000'000, "200.0e16"},
        {std::numeric_limits<uint64_t>::max(), "1844.6e16"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(UserDataGet::ConvertValueToString(value), text);
    SetLanguage(Language::ChineseSimplified);
    EXPECT_EQ(OutOf(10'000, 123'456'789), "1.0万/1.2亿");
}

TEST_F(MatterTest, TheCostCurve) {
    // Levels 80 and -1 lie outside the curve and answer 1 and 0; they account for the two errors
    // expected below.
    const std::pair<int, uint64_t> cases[] = {{0, 100}, {1, 200}, {2, 378}, {3, 697}, {10, 32878}, {80, 1}, {-1, 0}};
    for (const auto& [level, price] : cases) EXPECT_EQ(UserDataGet::GetValueOfValueCurve(100, level), price);
    EXPECT_EQ(Logged("ERROR"), 2);
    // Level 79 is the last on the curve, so a large base price there shows whether the result
    // still stays below the uint64_t limit.
    EXPECT_LT(UserDataGet::GetValueOfValueCurve(1'000'000, 79), std::numeric_limits<uint64_t>::max());
}

TEST_F(MatterTest, AMissIsAnsweredAndNeverFails) {
    StartWith();
    // Errors logged while starting must not count towards the four expected below.
    logLines.clear();
    EXPECT_EQ(UserDataGet::GetMatter(static_cast<OreEnum>(10)), nullptr);
    EXPECT_EQ(UserDataGet::GetExerciseValue(static_cast<ExerciseEnum>(15)), 0);
    EXPECT_FALSE(UserDataGet::GetIsLock(LockOreType{}));
    EXPECT_EQ(Logged("ERROR"), 4);
    // The two negative answers tell an unknown affix, -2, from an unknown level of a known affix,
    // -1.
    EXPECT_EQ(UserDataGet::GetLMValue(static_cast<LMAffixEnum>(5), AffixLevel::D), -2);
    EXPECT_EQ(UserDataGet::GetLMValue(LMAffixEnum::LmOddsUp, static_cast<AffixLevel>(5)), -1);
    EXPECT_EQ(MatterSwordData::TryGetMatterSword(41), nullptr);
}

}  // namespace

}  // namespace ember
