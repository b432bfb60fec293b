#pragma once

#include <vector>

#include "foundation/tables/kinds.h"
#include "foundation/tables/record_fields.h"

namespace ember {

template <class Type>
struct LockEntry {
    Type lockType{};
    bool isLock = true;

    RECORD_FIELDS(lockType, isLock)
};
using LockData = LockEntry<LockType>;
using LockSkillData = LockEntry<LockSkillType>;
using LockOreData = LockEntry<LockOreType>;

/// Which features and skills are still locked.
class SaveLockData {
public:
    std::vector<LockData> lockDataList{{LockType::Venture},    {LockType::Exercise}, {LockType::LM},
                                       {LockType::Venture_LM}, {LockType::Outfit},   {LockType::Venture_BOSS}};
    std::vector<LockSkillData> lockSkillList{{LockSkillType::Skill_2}, {LockSkillType::Skill_3},
                                             {LockSkillType::Skill_4}, {LockSkillType::Skill_5},
                                             {LockSkillType::Skill_6}, {LockSkillType::Skill}};
    std::vector<LockOreData> lockOreList;

    RECORD_FIELDS(lockDataList, lockSkillList, lockOreList)

    /// Follows the best level and the skills' levels, and announces a feature that has just opened.
    void UpdateLockData();

private:
    void AnnounceUnlocks(int best);

    // Each feature is announced once in a run.
    bool CanTipOutfit = true, CanTipVenture = true, CanTipLM = true;
    bool CanTipVenture_Boss = true, CanTipExercise = true, CanTipSkill = true;
};

}  // namespace ember
