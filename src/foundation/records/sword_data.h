#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "foundation/records/affix_data.h"

namespace ember {

class EnemyData;
class Sword;

/// One sword that the player owns: its levels, its affixes, and the stats that these and every other bonus add up to.
class SwordData : public MatterSwordData, public Object, public std::enable_shared_from_this<SwordData> {
public:
    static constexpr int maxWeaponLevel = 40;
    static constexpr int maxForgeLevel = 9;

    /// Its object on the battlefield, if any.
    Ref<Sword> sword;
    /// Counted from 1.
    int swordIndex = 0;
    int forgeLevel = 0;
    /// Null where a slot is empty.
    std::array<std::shared_ptr<AffixData>, 2> affixList;
    uint64_t _attack = 0;
    /// What is left of it in this level.
    uint64_t _durability = 0;
    int _speed = 0;
    int _criticalHitOdds = 0;
    /// The percent of damage that a critical hit adds.
    int _criticalHitValue = 0;

    RECORD_FIELDS_AFTER(MatterSwordData, swordIndex, forgeLevel, affixList, _attack, _durability, _speed,
                        _criticalHitOdds, _criticalHitValue)

    SwordData();
    SwordData(const SwordData&) = delete;
    SwordData& operator=(const SwordData&) = delete;
    /// An unforged sword of that row, with its stats worked out and its durability full.
    static std::shared_ptr<SwordData> Make(const MatterSwordData& row, int swordIndex);

    /// Works out every stat but durability again, and lets each bonus add to them.
    void UpdateSwordValue();
    void ResetDuribility() { _durability = ForgedDurability(); }
    void ApplyAffix();
    bool IsAtMaximum() const { return weaponLevel >= maxWeaponLevel && forgeLevel >= maxForgeLevel; }
    /// With the forge level's bonus and no other.
    uint64_t ForgedAttack() const;
    uint64_t ForgedDurability() const;
    uint64_t GetAttackUpValueOfLevel(int level) const;
    uint64_t GetDurabilityUpValueOfLevel(int level) const;

    // For bonuses. Attack, durability and speed grow by a percent of their base.
    void AddSwordAttack(int percent);
    void AddSwordDurability(int percent);
    void AddSwordSpeed(float percent);
    void AddSwordCriticalHitOdds(float percent);
    void AddSwordCriticalHitDamage(float percent);

    /// Deals one hit.
    void OnAttack(std::shared_ptr<EnemyData> enemyData);

    void AddLevel(int addLevel);
    bool CanEvolve() const { return forgeLevel >= maxForgeLevel || weaponLevel == 0; }
    /// Changes nothing at the last weapon level.
    void Evolve();

    uint64_t GetForgeNeedsMoney() const;
    /// In percent; it may be negative.
    int GetForgeSuccessRate() const;
    /// Empty, and logged, when the sword cannot evolve.
    std::optional<std::vector<OreData>> GetForgeNeedsOre() const;
    uint64_t GetAffixNeedsSouls() const;
};

}  // namespace ember
