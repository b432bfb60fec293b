/*
 * Works out which features and skills are open from the player's `MaxPassLevel` and the levels of
 * the skills. `UpdateLockData` announces features just reached, recomputes the feature locks and
 * then the skill locks, and broadcasts only after that, so listeners find the new values. The
 * enumerators of `LockType` double as the levels that open each feature.
 */
#include "foundation/state/save_lock_data.h"

#include <optional>

#include "foundation/foundation.h"

namespace ember {
namespace {

// This enumerator's number is a level, while the other `LockSkillType` values are used as
// positions in `PlayerSkillList`.
constexpr int skillsLevel = static_cast<int>(LockSkillType::Skill);
constexpr int lateElementsLevel = 500;
/// The level of a skill that opens the next one.
constexpr int openingSkillLevel = 3;

void ReportElements(std::initializer_list<LMEnum> elements) {
    for (const LMEnum element : elements) SDKManager::SendEvent("Element_Unlock", "Element_Type", EnumName(element));
}

const PlayerSkillData* SkillAt(int64_t index) {
    const auto& skills = User().PlayerSkillList;
    // The signed index lets -1 be refused like one past the end. The result is also null for an
    // empty slot.
    return index >= 0 && index < std::ssize(skills) ? skills[index].get() : nullptr;
}

bool IsSkillLocked(LockSkillType type, int best) {
    if (best < skillsLevel) return true;
    if (type == LockSkillType::Skill) return false;
    // The skill at position 2 opens once the one at position 1 reaches level 3. When there is no
    // skill before it, the numbers are logged and it stays locked.
    const int64_t before = static_cast<int64_t>(type) - 1;
    if (const PlayerSkillData* skill = SkillAt(before)) return skill->level < openingSkillLevel;
    _QelLog::Error(before, "");
    _QelLog::Error(User().PlayerSkillList.size(), "");
    return true;
}

void UpdateSkillLock(LockSkillData& entry, int best) {
    // The exchange yields the previous lock, so the event goes out only on the change from locked
    // to open, not on every update.
    const bool wasLocked = std::exchange(entry.isLock, IsSkillLocked(entry.lockType, best));
    const PlayerSkillData* skill = SkillAt(static_cast<int>(entry.lockType));
    if (wasLocked && !entry.isLock && skill)
        SDKManager::SendEvent("Skill_Unlock", "Skill_Name", EnumName(skill->skillEnum));
}

}  // namespace

void SaveLockData::UpdateLockData() {
    const int best = User().MaxPassLevel;
    AnnounceUnlocks(best);
    // Reaching the level exactly is enough to open the feature.
    for (LockData& entry : lockDataList) entry.isLock = best < static_cast<int>(entry.lockType);
    for (LockSkillData& entry : lockSkillList) UpdateSkillLock(entry, best);
    _EventCenter::Broadcast(EventCode::OnUpdataLockData);
    _EventCenter::Broadcast(EventCode::OnUpdateLockSkillData);
}

void SaveLockData::AnnounceUnlocks(int best) {
    struct Unlock {
        int level;
        // A reference to the member itself, so clearing it through the table changes the player's
        // record.
        bool& canTip;
        std::string_view term;
        TipEnum feature;
        std::optional<TaskEnum> task;
        std::string_view event;
    };
    const auto at = [](LockType lock) { return static_cast<int>(lock); };
    const Unlock unlocks[] = {
        {at(LockType::Venture), CanTipVenture, "TipMess_UnLock_Venture_1", TipEnum::Venture, {}, "Tower_Unlock"},
        {at(LockType::Exercise), CanTipExercise, "TipMess_UnLock_Exercise", TipEnum::Exercise,
         TaskEnum::AddExerciseLevel, "Buff_Unlock"},
        {skillsLevel, CanTipSkill, "TipMess_UnLock_Skill", TipEnum::Skill, TaskEnum::AddSkillLevel,
         "Skill_Function_Unlock"},
        {at(LockType::LM), CanTipLM, "TipMess_UnLock_LM", TipEnum::Venture_LM, TaskEnum::PassVenture_2,
         "Mountain_Unlock"},
        {at(LockType::Outfit), CanTipOutfit, "TipMess_UnLock_Outfit", TipEnum::Outfit, TaskEnum::GetOutfit,
         "Equipment_Unlock"},
        {at(LockType::Venture_BOSS), CanTipVenture_Boss, "TipMess_UnLock_Venture_3", TipEnum::Venture_Boss,
         TaskEnum::PassVenture_3, "Boss_Unlock"},
    };
    for (const Unlock& unlock : unlocks) {
        // The level must match exactly, so being past it announces nothing. The flag is cleared
        // only on a match, which keeps the notice for the right level and stops it from repeating
        // while the level stays the same.
        if (best != unlock.level || !std::exchange(unlock.canTip, false)) continue;
        Presentation::Show(PanelKind::Notice, Translate(unlock.term));
        Presentation::Guide().PointAt(unlock.feature);
        if (unlock.task) Presentation::Guide().QueueTask(*unlock.task, 1);
        SDKManager::SendEvent(unlock.event);
        if (best != at(LockType::LM)) continue;
        SDKManager::SendEvent("DailyChallenge_Unlock");
        ReportElements({LMEnum::Fire, LMEnum::Soil, LMEnum::Ice});
    }
    if (best == lateElementsLevel) ReportElements({LMEnum::Wind, LMEnum::Mine});
}

}  // namespace ember
