#pragma once

namespace ember {

/// What the event bus carries. An event has no arguments unless its comment lists them.
enum class EventCode {
    /// `SwordData&`, to which each listener adds its bonus.
    OnComputSwordData,
    UpdateAllSword,
    OnUpdateDurability,
    OnUpdateMoney,
    OnUpdateSouls,
    OnUpdateJade,
    OnUpdateRaffleTicket,
    OnUpdateOre,
    OnUpdatePickAxe,
    OnUpdateMP,
    OnUpdateUnlockMaxWeaponLevel,
    OnUpdateLM,
    OnUpdataLockData,
    OnUpdateLockSkillData,
    OnUpdatLockOreData,
    OnUpdateSkill,
    OnUpdateExercise,
    ShootSword,
    /// `SwordData&`, `const std::shared_ptr<EnemyData>&`.
    OnSwordAttack,
    /// `bool`: the level was won.
    OnPassFinish,
    OnBattleStart,
    OnFixedUpdateTrigger,
    OnMainTimerTrigger,
    OnMinutesTimerTrigger,
    /// `bool`: effects are on.
    OnSetChanged_Eff,
    /// `TaskEnum`, `uint64_t`.
    OnTaskTrigger,
    Set_IAPOutfitNode_Open,
    Set_IAPOutfitNode_Close,
    OnUpdateIAP_Subscribe,
    OnUpdateNoADNum,
};

}  // namespace ember
