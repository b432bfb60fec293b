/*
 * Defines the row types that Matter keeps in its lists. RECORD_FIELDS gives a type its
 * VisitRecord, whose names are the attributes expected in the XML, so renaming a field changes the
 * file format too. The initial values matter only to rows made in code, as reading a table demands
 * each listed attribute. Limits on the values are not enforced by these types but tested by
 * CheckMatter.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/records/ore_data.h"
#include "foundation/tables/kinds.h"
#include "foundation/tables/record_fields.h"

namespace ember {

// One row of each designer table.

struct MatterSwordData {
    // Equals the index of the row, counted from 0: TryGetMatterSword indexes with it, while
    // UserDataGet::GetMatter searches for it.
    int weaponLevel = 0;
    std::string name;
    uint64_t baseDurability = 0;
    uint64_t baseAttack = 0;
    Sprite sprite;
    Color trailColor;

    RECORD_FIELDS(weaponLevel, name, baseDurability, baseAttack, sprite, trailColor)

    /// Null, and logged, beyond the table.
    static const MatterSwordData* TryGetMatterSword(int weaponLevel);
};

/// The percent that each grade of a sword affix gives.
struct MatterSwordAffixValue {
    AffixEnum affixEnum{};
    std::string name;
    // These defaults are in use: UserDataGet::GetRandAffix builds a row with only the kind set and
    // passes it on.
    int Level_D_Value = 2, Level_C_Value = 5, Level_B_Value = 10, Level_A_Value = 15, Level_S_Value = 20;

    RECORD_FIELDS(affixEnum, name, Level_D_Value, Level_C_Value, Level_B_Value, Level_A_Value, Level_S_Value)
};

/// The same for an element affix.
struct MatterLMAffixData {
    LMAffixEnum affixEnum{};
    std::string name;
    // Named as in MatterSwordAffixValue, so that one ValueOfGrade can read both.
    int Level_D_Value = 0, Level_C_Value = 0, Level_B_Value = 0, Level_A_Value = 0, Level_S_Value = 0;

    RECORD_FIELDS(affixEnum, name, Level_D_Value, Level_C_Value, Level_B_Value, Level_A_Value, Level_S_Value)
};

struct MatterLMData {
    std::string name;
    LMEnum lmEnum{};
    Sprite icon;
    /// Of the element's stones.
    Sprite rewardIcon;
    std::string mess_1;
    int baseValue = 0;
    int levelUpValue = 0;
    /// The best level that opens it.
    int unLockLevel = 0;

    RECORD_FIELDS(name, lmEnum, icon, rewardIcon, mess_1, baseValue, levelUpValue, unLockLevel)
};

struct MatterOreData {
    // Doubles as the index of the row, so the table must follow the order of the enum.
    OreEnum ore{};
    Sprite sprite;
    std::string name;
    /// Pick-axes for one ore.
    int needPower = 0;
    /// The weapon level that reveals it.
    int unLockLevel = 0;

    RECORD_FIELDS(ore, sprite, name, needPower, unLockLevel)
};

struct MatterSkillOfPlayerData {
    Sprite sprite;
    PlayerSkillEnum skillEnum{};
    std::string name = "??", story = "??", mess = "??";
    float addValueOfOneLevel = 0;
    float addMPNeedsOfOneLevel = 0;
    float baseValue = 2;
    float baseNeedMP = 10;
    float maxDuration = 5;
    float maxCD = 5;
    int maxLevel = 40;
    uint64_t needsMoneyOfLevel_1 = 0;

    RECORD_FIELDS(sprite, skillEnum, name, story, mess, addValueOfOneLevel, addMPNeedsOfOneLevel, baseValue, baseNeedMP,
                  maxDuration, maxCD, maxLevel, needsMoneyOfLevel_1)
};

/// A kind of training.
struct MatterExericeData {
    enum class UpLevelNeedsType { Money, Jade };

    ExerciseEnum exerciseEnum{};
    int baseValue = 0;
    // Added per level and may be a fraction: a base of 10 and 0.5 a level make 12 at level 4.
    float levelUpValue = 0;
    int maxLevel = 0;
    Sprite icon;
    std::string name, mess;
    uint64_t needsMoneyOfLevel_1 = 0;
    UpLevelNeedsType needsType{};

    RECORD_FIELDS(exerciseEnum, baseValue, levelUpValue, maxLevel, icon, name, mess, needsMoneyOfLevel_1, needsType)

    float ValueAt(int level) const { return levelUpValue * static_cast<float>(level) + static_cast<float>(baseValue); }
};

/// What evolving a sword of one weapon level costs.
struct MatterForgeNeedsOreData {
    // One to three entries by the rule of CheckEvolution, each written like CopperOre:2.
    std::vector<OreData> oreData;
    // The weapon level that the sword has before it evolves, equal to the index of the row; the
    // last sword has no row.
    int level = 0;

    RECORD_FIELDS(oreData, level)
};

struct MatterOnlineTimeBonus {
    ember::assetEnum assetEnum{};
    int number = 0;
    /// Minutes.
    int needsTime = 0;

    RECORD_FIELDS(assetEnum, number, needsTime)
};

struct MatterAwardData {
    enum class RewardEnum { Money, Jade, Souls, RaffleTicket, NoAD };

    RewardEnum awardEnum{};
    Sprite icon;

    RECORD_FIELDS(awardEnum, icon)
};

// A declaration is enough for the function pointer below, which needs no full type.
class SwordData;

struct MatterData_Outfit {
    OutfitType type{};
    std::string name, mess;
    Sprite icon;
    // Not listed in RECORD_FIELDS, so reading the table leaves it null until code sets it.
    void (*computCall)(SwordData&) = nullptr;

    RECORD_FIELDS(type, name, mess, icon)
};

/// The percents around which an outfit of one grade rolls its own.
struct MatterData_OutfitLevelData {
    OutfitLevel outfitLevel{};
    Sprite Bg;
    int baseValue_DamageUp = 0, baseValue_CriticalHitOdds = 0, baseValue_CriticalHitValue = 0, baseValue_Speed = 0;

    RECORD_FIELDS(outfitLevel, Bg, baseValue_DamageUp, baseValue_CriticalHitOdds, baseValue_CriticalHitValue,
                  baseValue_Speed)
};

struct MatterTeachTaskData {
    TaskEnum task{};
    // Its meaning depends on the task: a forge level for ForgeSwordTo, the level to reach for
    // PassReach.
    uint64_t targetValue = 0;

    RECORD_FIELDS(task, targetValue)
};

struct MatterTestData {
    int index = 0;
    uint64_t value = 0;

    RECORD_FIELDS(index, value)
};

}  // namespace ember
