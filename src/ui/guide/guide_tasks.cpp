/*
 * Draws guide tasks and gives each its text, its measured progress and the feature it belongs to.
 * One table holds the text term and the optional feature of each listed kind, and both lookups go
 * through FindKind. The draw tests whether the player can do certain tasks and otherwise hands out
 * the fallback, so its caller gets a task in every case. Measuring keeps no count of its own; it
 * reads the player's state anew on each call.
 */
#include "ui/guide/guide_tasks.h"

#include <algorithm>
#include <string_view>

#include "battle/levels/enemies_controller.h"
#include "engine/core/random.h"
#include "engine/language/language.h"
#include "foundation/debug/test.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

constexpr GuideTask fallbackTask{TaskEnum::KillEnemy, 10};

// The feature stays empty where an entry names none, and a tap on such a task then points nowhere.
struct TaskKind {
    TaskEnum kind;
    std::string_view term;
    std::optional<TipEnum> feature;
};

constexpr TaskKind taskKinds[] = {
    {TaskEnum::PassFinish, "TeachTaskMess_PassFinish"},
    {TaskEnum::KillEnemy, "TeachTaskMess_KillEnemy"},
    {TaskEnum::KillBoss, "TeachTaskMess_KillBoss"},
    {TaskEnum::PassVenture_1, "TeachTaskMess_Venture_1", TipEnum::Venture},
    {TaskEnum::ForgeSword, "ForgeWeapon", TipEnum::Weapon},
    {TaskEnum::EvolveSword, "TeachTaskMess_EvolveWeapon", TipEnum::Weapon},
    {TaskEnum::AddOre, "TeachTaskMess_GetOre"},
    {TaskEnum::UseMoney, "TeachTaskMess_UseMoney"},
    {TaskEnum::AddExerciseLevel, "TeachTaskMess_AddExerciseLevel", TipEnum::Exercise},
    {TaskEnum::AddSkillLevel, "TeachTaskMess_AddSkillLevel", TipEnum::Skill},
    {TaskEnum::GetSwordAffix, "TeachTaskMess_GetSwordAffix", TipEnum::Weapon},
    {TaskEnum::PassReach, "TeachTaskMess_PassReach"},
    {TaskEnum::HasSword, "TeachTaskMess_HasSword_3", TipEnum::Weapon},
    {TaskEnum::PassVenture_2, "TeachTaskMess_Venture_2"},
    {TaskEnum::PassVenture_3, "TeachTaskMess_Venture_3"},
    {TaskEnum::GetOutfit, "TeachTaskMess_GetOutfit", TipEnum::Weapon},
    {TaskEnum::ForgeSwordTo, "TeachTaskMess_SwordForgeTo_1"},
    {TaskEnum::ForgeSwordTo_2, "TeachTaskMess_SwordForgeTo_2"},
};

const TaskKind* FindKind(TaskEnum kind) {
    const TaskKind* found = std::ranges::find(taskKinds, kind, &TaskKind::kind);
    // The end of the array is no entry, so a miss becomes null, which both callers test for.
    return found == std::end(taskKinds) ? nullptr : found;
}

template <class Test>
uint64_t CountSwords(Test test) {
    return std::ranges::count_if(User().PlayerSwordList, [&](const auto& sword) { return test(*sword); });
}

template <class List>
int64_t CountBelowMaxLevel(const List& list) {
    // Counts entries, not levels: one that is ten levels short of its maximum still counts once.
    return std::ranges::count_if(list, [](const auto& entry) { return entry->level < entry->maxLevel; });
}

bool HasEvolutionLeft(const SwordData& sword) {
    return sword.weaponLevel < SwordData::maxWeaponLevel;
}

bool CanGrow(const SwordData& sword) {
    return !sword.IsAtMaximum();
}

GuideTask Provided(bool isPossible, GuideTask task) {
    return isPossible ? task : fallbackTask;
}

GuideTask SpendingTask() {
    const int best = User().MaxPassLevel;
    // The sum to spend equals an enemy's health at the best level, so it changes with the player's
    // progress. Above 999 the enemy values are not asked for and the fallback is used.
    if (best <= 999) return {TaskEnum::UseMoney, EnemiesController::GetEnemyValueForLevel(best, false)->health};
    _QelLog::Warning(best, "任务生成条件不满足?");
    return fallbackTask;
}

/// A sword that has evolved past `weaponLevel` was fully forged there.
uint64_t BestForgeLevelAt(int weaponLevel) {
    // Take weapon level 1: swords forged to 3 and 5 there give 5, but a single sword at weapon
    // level 2 gives maxForgeLevel. Swords below the level asked for add nothing, so the result can
    // be 0.
    int best = 0;
    for (const auto& sword : User().PlayerSwordList) {
        if (sword->weaponLevel > weaponLevel) return SwordData::maxForgeLevel;
        if (sword->weaponLevel == weaponLevel) best = std::max(best, sword->forgeLevel);
    }
    return best;
}

}  // namespace

GuideTask DrawGuideTask() {
    const UserData& user = User();
    const auto isOpen = [](auto lock) { return !UserDataGet::GetIsLock(lock); };
    // 0, 1 and 10 have no case of their own and take the fallback, which therefore comes up more
    // often than any other task.
    switch (RandomInt(0, 11)) {
        case 2: return {TaskEnum::KillBoss, 1};
        case 3: return Provided(isOpen(LockType::Venture), {TaskEnum::PassVenture_1, 1});
        // Two swords that can still grow leave room for two forgings, even if each has just one
        // left.
        case 4: return Provided(CountSwords(CanGrow) >= 2, {TaskEnum::ForgeSword, 2});
        case 5: return Provided(CountSwords(HasEvolutionLeft) >= 1, {TaskEnum::EvolveSword, 1});
        case 6: return {TaskEnum::AddOre, 4};
        case 7: return SpendingTask();
        case 8:
            return Provided(isOpen(LockType::Exercise) && CountBelowMaxLevel(user.PlayerExerciseList) >= 2,
                            {TaskEnum::AddExerciseLevel, 2});
        case 9:
            return Provided(isOpen(LockSkillType::Skill) && CountBelowMaxLevel(user.PlayerSkillList) >= 1,
                            {TaskEnum::AddSkillLevel, 1});
        default: return fallbackTask;
    }
}

std::string GuideTaskText(GuideTask task) {
    const TaskKind* kind = FindKind(task.kind);
    if (!kind) {
        _QelLog::Error(task.kind, "");
        return "";
    }
    // Just these two kinds carry the target within their line; for the others it appears only in
    // the progress that the bar appends.
    const bool namesTarget = task.kind == TaskEnum::ForgeSwordTo || task.kind == TaskEnum::ForgeSwordTo_2;
    return Translate(kind->term) + (namesTarget ? ToText(task.target) : "");
}

std::optional<uint64_t> MeasureGuideTask(TaskEnum kind) {
    // Empty tells UpdateTask to keep its event count. A measured task can be complete from the
    // start: a target of 2 swords is met at once by a player who owns three above weapon level 0.
    switch (kind) {
        case TaskEnum::PassReach: return User().MaxPassLevel;
        case TaskEnum::HasSword: return CountSwords([](const SwordData& sword) { return sword.weaponLevel > 0; });
        case TaskEnum::ForgeSwordTo: return BestForgeLevelAt(1);
        case TaskEnum::ForgeSwordTo_2: return BestForgeLevelAt(2);
        default: return std::nullopt;
    }
}

std::optional<TipEnum> FeatureOfGuideTask(TaskEnum kind) {
    // An unlisted kind and a listed one without a feature give the same empty answer.
    const TaskKind* found = FindKind(kind);
    return found ? found->feature : std::nullopt;
}

}  // namespace ember
