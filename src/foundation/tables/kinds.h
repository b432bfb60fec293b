#pragma once

#include <cstdint>

namespace ember {

// The kinds of things in the game. Saves hold their numbers, so members may be added only at the end.

/// Attack, critical odds, critical damage, speed.
enum class AffixEnum { GongJiLi, BaoJiLu, BaoShang, YiDongSuDu };
enum class AffixLevel { D, C, B, A, S };

/// The elements. `Mine` is lightning.
enum class LMEnum { Fire, Ice, Soil, Wind, Mine };
enum class LMAffixEnum {
    AllSwordAttackUp,
    AllSwordCriticalHitOddsUp,
    AllSwordSpeedUp,
    AllSwordCriticalHitDamageUp,
    LmOddsUp
};

enum class PlayerSkillEnum {
    RecoverDurability,
    AttackUp,
    Thunderstorm,
    CriticalHitOddsUp,
    CriticalHitDamageUp,
    Meteorite
};

enum class OreEnum {
    CopperOre,
    IronOre,
    SilverOre,
    GoldOre,
    RefinedIronOre,
    IronSpiritStone,
    Amethyst,
    BlackCrystal,
    KunlunStone,
    MulticoloredStone
};

/// The kinds of training.
enum class ExerciseEnum {
    MoneyUp,
    ForgeOdds,
    MaxPickAxe,
    ForgeNeedsMoneyReduce,
    ForgeNeedsSoulsReduce,
    OnHookAwardUp,
    OnHookMaxTimeUp,
    MPRecoverValue,
    MaxMP,
    OnHookJadeUp,
    OnHookSoulsUp,
    PickAxeRecoverTimeReduce,
    AutoAttackTimerReduce,
    DoubleOreOdds,
    SwordDoubleForgeOddsUp
};

enum class OutfitType { Hat, Jacket, Pants, Shoes };
enum class OutfitLevel { White, Green, Blue, Purple, Red };

enum class assetEnum { Money, Jade, Souls, RaffleTicket };

/// The guide tasks.
enum class TaskEnum {
    PassFinish,
    KillEnemy,
    KillBoss,
    PassVenture_1,
    ForgeSword,
    EvolveSword,
    AddOre,
    UseMoney,
    AddExerciseLevel,
    AddSkillLevel,
    GetSwordAffix,
    None,
    PassReach,
    HasSword,
    PassVenture_2,
    PassVenture_3,
    GetOutfit,
    ForgeSwordTo,
    ForgeSwordTo_2
};

/// The features that a finger can point at.
enum class TipEnum { Outfit, Venture, Venture_LM, Venture_Boss, Exercise, Skill, Weapon };

/// A feature, by the best level at which it opens.
enum class LockType { Venture = 20, Exercise = 50, LM = 99, Venture_LM = 99, Outfit = 150, Venture_BOSS = 200 };
/// `Skill` is the best level that opens the feature and its first skill. The others are the indexes of the rest.
enum class LockSkillType { Skill_2 = 1, Skill_3, Skill_4, Skill_5, Skill_6, Skill = 80 };
enum class LockOreType {};

/// The main sequence, the tower, an elemental challenge, the daily boss.
enum class PassType { Normal, Trial, LM, HardBoss };
enum class DamageType { Normal, Critical, Ice, Fire, Soil, Wind, Aegis };

}  // namespace ember
