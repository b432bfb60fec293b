/*
 * Tests the mounted tables against what the game's rules assume and gathers the breaks as texts.
 * CheckMatter loads the XML tree, reads it into a Matter and keeps both: the values are tested in
 * the Matter, while the tree supplies file and line. A moving pointer, place, ties the two
 * together and must be set before a test. The tests of kinds come first and end the run if they
 * fail, because later ones use lookups without testing the result. CheckMatterTemplates walks the
 * tree alone.
 */
#include "foundation/tables/matter_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/content_error.h"
#include "foundation/records/sword_data.h"
#include "foundation/state/save_time_bonus_data.h"
#include "foundation/tables/matter.h"
#include "foundation/tables/user_data_get.h"

namespace ember {
namespace {

constexpr auto matterPath = "data/Matter.xml";
constexpr int swordRows = 41;
/// A sword's card has room for so many.
constexpr size_t mostOresInAPrice = 3;
constexpr int lateElementsLevel = 500;
constexpr float unlimited = std::numeric_limits<float>::infinity();

/// What a training's value must be at every level.
struct TrainingLimit {
    ExerciseEnum kind;
    float least = 0;
    /// Excluded.
    float below = unlimited;
    // Concerns levelUpValue alone: baseValue is an int, so a whole step keeps the value whole at
    // each level.
    bool isWhole = false;
};

// For a kind without an entry here, CheckTraining wants a maxLevel of 0. An entry with only a kind
// allows 0 and anything above, fractions included; ForgeNeedsSoulsReduce allows -99 and 0.9 but
// not 1.
constexpr TrainingLimit trainingLimits[] = {
    {ExerciseEnum::MoneyUp},
    {ExerciseEnum::ForgeOdds},
    {.kind = ExerciseEnum::MaxPickAxe, .least = 1, .isWhole = true},
    {.kind = ExerciseEnum::ForgeNeedsMoneyReduce, .below = 100},
    {.kind = ExerciseEnum::ForgeNeedsSoulsReduce, .least = -99, .below = 1},
    {.kind = ExerciseEnum::OnHookAwardUp, .least = 1},
    {.kind = ExerciseEnum::MPRecoverValue, .least = 1},
    {.kind = ExerciseEnum::MaxMP, .least = 1, .isWhole = true},
    {ExerciseEnum::OnHookJadeUp},
    {ExerciseEnum::OnHookSoulsUp},
    {.kind = ExerciseEnum::PickAxeRecoverTimeReduce, .below = 60},
    {.kind = ExerciseEnum::AutoAttackTimerReduce, .below = 1},
    {.kind = ExerciseEnum::DoubleOreOdds, .isWhole = true},
    {.kind = ExerciseEnum::SwordDoubleForgeOddsUp, .isWhole = true},
};

// Testing the two ends is enough, since ValueAt is a straight line over the level. For
// ForgeNeedsMoneyReduce, a base of 0 and a step of 2.5 pass with maxLevel 39, which ends at 97.5,
// and fail with 40, which reaches the excluded 100.
bool Keeps(const MatterExericeData& row, const TrainingLimit& limit) {
    const auto isWithin = [&](float value) { return value >= limit.least && value < limit.below; };
    const bool isWhole = std::trunc(row.levelUpValue) == row.levelUpValue;
    return isWithin(row.ValueAt(0)) && isWithin(row.ValueAt(row.maxLevel)) && (isWhole || !limit.isWhole);
}

/// The best level from which a task can be done.
int LevelNeededFor(TaskEnum task) {
    // The lock enums carry the level as their number, so the cast is the lookup. 0 means that the
    // task may stand anywhere in the list.
    switch (task) {
        case TaskEnum::PassVenture_1: return static_cast<int>(LockType::Venture);
        case TaskEnum::AddExerciseLevel: return static_cast<int>(LockType::Exercise);
        case TaskEnum::AddSkillLevel: return static_cast<int>(LockSkillType::Skill);
        case TaskEnum::PassVenture_2: return static_cast<int>(LockType::Venture_LM);
        case TaskEnum::GetOutfit: return static_cast<int>(LockType::Outfit);
        case TaskEnum::PassVenture_3: return static_cast<int>(LockType::Venture_BOSS);
        default: return 0;
    }
}

// Keeps a reference to the root and a pointer into its tree, so the tree must outlive the checker.
class Checker {
public:
    explicit Checker(const XmlElement& root) : root(root) { matter.Read(root); }

    std::vector<std::string> Run() {
        CheckKinds();
        if (!mistakes.empty()) return mistakes;  // The rest looks rows up by kind.
        CheckSwords();
        CheckOres();
        CheckEvolution();
        CheckElements();
        CheckSkills();
        CheckTraining();
        CheckOnlineRewards();
        CheckTasks();
        return mistakes;
    }

private:
    // Notes the break and goes on, so one run can report several. The line is that of place, which
    // ExpectOf and ForEachRow set.
    void Expect(bool holds, std::string_view problem) {
        if (!holds) mistakes.emplace_back(ContentError(place->file, place->line, std::string(problem)).what());
    }
    void ExpectOf(std::string_view table, bool holds, std::string_view problem) {
        place = &Matter::Section(root, table);
        Expect(holds, problem);
    }
    /// Whatever `check` expects of a row is reported at that row's line.
    void ForEachRow(std::string_view table, const auto& rows, auto check) {
        // Relies on ReadTable having made row i from child i. Afterwards place still points at the
        // last row, so a test of a whole table must go through ExpectOf.
        for (int i = 0; i < std::ssize(rows); ++i) {
            place = &Matter::Section(root, table).children[i];
            check(rows[i], i);
        }
    }

    template <class Row, class Kind>
    void ExpectEachKind(std::string_view table, const std::vector<Row>& rows, Kind Row::*key) {
        // Counts on the enum running from 0 without gaps. Asking for exactly one row catches a
        // kind that is absent as well as one given twice.
        for (int i = 0; i < enumCount<Kind>; ++i) {
            const auto kind = static_cast<Kind>(i);
            ExpectOf(table, std::ranges::count(rows, kind, key) == 1,
                     fmt::format("<{}> needs one row for {}", table, EnumName(kind)));
        }
    }
    template <class Row, class Kind>
    void ExpectEachKindInOrder(std::string_view table, const std::vector<Row>& rows, Kind Row::*key) {
        // One row per kind plus ascending order makes the number of a kind the index of its row;
        // CheckEvolution indexes OreList that way.
        ExpectEachKind(table, rows, key);
        ExpectOf(table, std::ranges::is_sorted(rows, {}, key), "the rows must be in the order of their kinds");
    }

    void CheckKinds() {
        ExpectOf("EnemyList", !matter.EnemyList.empty(), "there must be an enemy");
        ExpectOf("BossList", !matter.BossList.empty(), "there must be a boss");
        ExpectEachKind("SwordAffixList", matter.SwordAffixList, &MatterSwordAffixValue::affixEnum);
        ExpectEachKind("LMAffixList", matter.LMAffixList, &MatterLMAffixData::affixEnum);
        ExpectEachKindInOrder("LMList", matter.LMList, &MatterLMData::lmEnum);
        ExpectEachKindInOrder("OreList", matter.OreList, &MatterOreData::ore);
        ExpectEachKindInOrder("SkillList", matter.SkillList, &MatterSkillOfPlayerData::skillEnum);
        ExpectEachKind("ExericeList", matter.ExericeList, &MatterExericeData::exerciseEnum);
        ExpectEachKind("AwardList", matter.AwardList, &MatterAwardData::awardEnum);
        ExpectEachKind("OutfitList", matter.OutfitList, &MatterData_Outfit::type);
        ExpectEachKind("OutfitLevelDataList", matter.OutfitLevelDataList, &MatterData_OutfitLevelData::outfitLevel);
    }

    void CheckSwords() {
        ExpectOf("SwordList", matter.SwordList.size() == swordRows, "there must be the blank and forty swords");
        ForEachRow("SwordList", matter.SwordList, [&](const MatterSwordData& row, int i) {
            Expect(row.weaponLevel == i, "weaponLevel must count the rows from 0");
            if (i == 0) return;
            Expect(row.baseAttack > matter.SwordList[i - 1].baseAttack, "each sword must outdo the one before");
            Expect(row.baseDurability >= 25, "with less durability than 25, enemies would have no armor");
        });
    }

    void CheckOres() {
        ForEachRow("OreList", matter.OreList, [&](const MatterOreData& row, int) {
            // baseValue is what MaxPickAxe gives at level 0, so the price of an ore must fit
            // without any training.
            Expect(row.needPower >= 1 && row.needPower <= Training(ExerciseEnum::MaxPickAxe).baseValue,
                   "needPower must lie between 1 and the base of MaxPickAxe");
        });
    }

    void CheckEvolution() {
        // 41 sword rows call for 40 prices, for weapon levels 0 to 39; the last sword has nothing
        // to evolve into.
        ExpectOf("ForgeNeedsOreList", matter.ForgeNeedsOreList.size() == swordRows - 1,
                 "there must be a row for each weapon level but the last");
        ForEachRow("ForgeNeedsOreList", matter.ForgeNeedsOreList, [&](const MatterForgeNeedsOreData& row, int i) {
            Expect(row.level == i, "level must count the rows from 0");
            Expect(!row.oreData.empty() && row.oreData.size() <= mostOresInAPrice, "a price is one to three ores");
            for (const OreData& need : row.oreData) {
                // The kind serves as the index, which needs the order that CheckKinds has
                // confirmed.
                const MatterOreData& ore = matter.OreList[static_cast<size_t>(need.enum_)];
                // An ore with unLockLevel 5 may be asked for in row 5 but not in row 4.
                Expect(ore.unLockLevel <= i, fmt::format("{} is asked for before it unlocks", EnumName(ore.ore)));
                Expect(need.count >= 1, "a count must be at least 1");
                Expect(i > 0 || (need.count == 1 && need.enum_ <= OreEnum::IronOre),
                       "the tutorial has one copper and one iron to pay with");
            }
        });
    }

    void CheckElements() {
        ForEachRow("LMList", matter.LMList, [&](const MatterLMData& row, int) {
            // Wind and the kinds after it in the enum open at lateElementsLevel, the ones before
            // it at the number of LockType::LM.
            const int announced = row.lmEnum >= LMEnum::Wind ? lateElementsLevel : static_cast<int>(LockType::LM);
            Expect(row.unLockLevel == announced, fmt::format("this element is announced at level {}", announced));
        });
    }

    // Keeps prices inside what GetValueOfValueCurve handles: past lastCurveLevel it returns 1, and
    // above highestCurveBase it warns of overflow. The messages spell the limits out, so they have
    // to change along with the constants.
    void ExpectSoundPrices(int maxLevel, uint64_t firstPrice) {
        Expect(maxLevel >= 0 && maxLevel <= UserDataGet::lastCurveLevel, "the cost curve ends at level 79");
        Expect(firstPrice >= 1 && firstPrice <= UserDataGet::highestCurveBase,
               "the first price must lie between 1 and 1000000");
    }

    void CheckSkills() {
        const MatterExericeData& maxMP = Training(ExerciseEnum::MaxMP);
        ForEachRow("SkillList", matter.SkillList, [&](const MatterSkillOfPlayerData& row, int) {
            ExpectSoundPrices(row.maxLevel, row.needsMoneyOfLevel_1);
            Expect(row.maxLevel >= 3, "a skill must reach level 3 to open the next");
            Expect(row.maxDuration > 0 && row.maxCD > 0, "duration and cool-down must be above 0");
            // The cost at the top level: 10 at the start and 0.5 a level make 30 at level 40, so a
            // fully trained MaxMP must hold at least 30. The cost at level 0 is held against the
            // untrained MaxMP.
            const float dearest = row.baseNeedMP + row.addMPNeedsOfOneLevel * static_cast<float>(row.maxLevel);
            Expect(row.baseNeedMP <= maxMP.ValueAt(0) && dearest <= maxMP.ValueAt(maxMP.maxLevel),
                   "the skill costs more than MaxMP holds");
        });
    }

    void CheckTraining() {
        ForEachRow("ExericeList", matter.ExericeList, [&](const MatterExericeData& row, int) {
            ExpectSoundPrices(row.maxLevel, row.needsMoneyOfLevel_1);
            const std::string_view name = EnumName(row.exerciseEnum);
            const TrainingLimit* limit = std::ranges::find(trainingLimits, row.exerciseEnum, &TrainingLimit::kind);
            // Leaves early because limit is the end of the array here and must not be read below.
            if (limit == std::end(trainingLimits)) {
                return Expect(row.maxLevel == 0, fmt::format("no rule reads {}, so it must not be for sale", name));
            }
            Expect(Keeps(row, *limit), fmt::format("{} must stay {}at least {} and below {}", name,
                                                   limit->isWhole ? "whole, " : "", limit->least, limit->below));
        });
    }

    void CheckOnlineRewards() {
        ExpectOf("OnlineTimeBonusList", matter.OnlineTimeBonusList.size() == SaveTimeBonusData::onlineRewardCount,
                 "there must be nine online rewards");
        ForEachRow("OnlineTimeBonusList", matter.OnlineTimeBonusList, [&](const MatterOnlineTimeBonus& row, int) {
            Expect(row.needsTime >= 1 && row.needsTime <= SaveTimeBonusData::mostOnlineMinutes,
                   "needsTime must lie between 1 and 120");
            Expect(row.number >= 1, "number must be at least 1");
        });
    }

    // Takes the rows in table order, with reached as the highest PassReach target so far. If a
    // feature opens at level 30, its task passes after a PassReach of 30 or 50, and still does
    // when a PassReach of 10 comes in between, since the maximum is kept.
    void CheckTasks() {
        uint64_t reached = 0;
        ForEachRow("TeachTaskList", matter.TeachTaskList, [&](const MatterTeachTaskData& row, int) {
            const bool isForgeLevel = row.task == TaskEnum::ForgeSwordTo || row.task == TaskEnum::ForgeSwordTo_2;
            Expect(!isForgeLevel || row.targetValue <= SwordData::maxForgeLevel, "no sword is forged that far");
            Expect(row.task != TaskEnum::PassFinish, "only the tutorial counts PassFinish");
            // reached is unsigned and the level signed; cmp_greater_equal compares them by value,
            // without a conversion.
            Expect(std::cmp_greater_equal(reached, LevelNeededFor(row.task)),
                   "the task comes before a PassReach that opens its feature");
            if (row.task == TaskEnum::PassReach) reached = std::max(reached, row.targetValue);
        });
    }

    // Uses the search result untested, so it may be called only after CheckKinds has found a row
    // for the kind.
    const MatterExericeData& Training(ExerciseEnum kind) const {
        return *std::ranges::find(matter.ExericeList, kind, &MatterExericeData::exerciseEnum);
    }

    const XmlElement& root;
    Matter matter;
    const XmlElement* place = &root;
    std::vector<std::string> mistakes;
};

}  // namespace

std::vector<std::string> CheckMatter() {
    // The temporary tree lives until the end of this statement, which covers Run, and the mistakes
    // come back by value.
    return Checker(XmlElement::Load(matterPath)).Run();
}

// Works on the tree, since in a Matter's EnemyList an unknown name is just an empty Template, with
// neither name nor line. The attributes in these three sections are template names, so one check
// serves them all.
std::vector<std::string> CheckMatterTemplates() {
    std::vector<std::string> mistakes;
    const auto check = [&](const XmlElement& element) {
        for (const auto& [field, name] : element.attributes) {
            if (Template::Find(name)) continue;
            const std::string problem = fmt::format("{}: there is no template '{}'", field, name);
            mistakes.emplace_back(ContentError(element.file, element.line, problem).what());
        }
    };
    const XmlElement root = XmlElement::Load(matterPath);
    check(Matter::Section(root, "Templates"));
    std::ranges::for_each(Matter::Section(root, "EnemyList").children, check);
    std::ranges::for_each(Matter::Section(root, "BossList").children, check);
    return mistakes;
}

}  // namespace ember
