#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/tables/rows.h"

namespace ember {

class AffixData;
class LMData;

/// Looks things up in the tables and in the player's state. A miss is answered with null, 0 or as noted.
class UserDataGet {
public:
    /// The cost curve is sound up to this level and this first price.
    static constexpr int lastCurveLevel = 79;
    static constexpr uint64_t highestCurveBase = 1'000'000;

    static const MatterExericeData* GetMatter(ExerciseEnum kind);
    static const MatterSwordData* GetMatter(const SwordData& sword);
    static const MatterSkillOfPlayerData* GetMatter(PlayerSkillEnum kind);
    static const MatterAwardData* GetMatter(MatterAwardData::RewardEnum kind);
    static const MatterLMData* GetMatter(LMEnum kind);
    static const MatterOreData* GetMatter(OreEnum kind);
    static const MatterData_Outfit* GetMatter(OutfitType type);
    static const MatterData_OutfitLevelData* GetMatter(OutfitLevel level);

    static LMData* GetUserData(LMEnum kind);
    static float GetExerciseValue(ExerciseEnum kind);
    static void SetExerciseValue(ExerciseEnum kind, float value);
    static void AddExerciseValue(ExerciseEnum kind, float value);

    static bool GetIsLock(LockType type);
    static bool GetIsLock(LockSkillType type);
    static bool GetIsLock(LockOreType type);

    /// "ERROR" for a kind that has no row.
    static std::string GetSwordAffixName(const AffixData& affix);
    static std::string GetLMName(LMAffixEnum kind);
    /// -1 for a kind that has no row.
    static int GetSwordAffixValue(const AffixData& affix);
    /// -1 for an unknown grade, -2 for a kind that has no row.
    static int GetLMValue(LMAffixEnum kind, AffixLevel grade);
    /// The better the sword, the better the grade is likely to be.
    static std::shared_ptr<AffixData> GetRandAffix(const SwordData& sword);

    static std::string AddColorOfLevel(std::string_view text, int grade);
    /// "[B] Attack+10%", in the grade's colour.
    static std::string GetAffixString(const AffixData& affix);
    /// From 10,000 on, in units of ten thousand and its powers, truncated: "1.9e4".
    static std::string ConvertValueToString(uint64_t value);
    /// The price of the next level of a skill or a training.
    static uint64_t GetValueOfValueCurve(uint64_t baseNeedsValue, int myLevel);
};

}  // namespace ember
