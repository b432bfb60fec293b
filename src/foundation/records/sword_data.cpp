/*
 * Turns a sword's table row, forge level and bonuses into battle stats, and handles its hits,
 * forging and evolving. UpdateSwordValue is the centre: creation, forging, evolving and the
 * UpdateAllSword event all lead to it. It first sets speed, attack and critical stats back to
 * their bases, then lets the affixes and the listeners of OnComputSwordData add to them through
 * the AddSword methods. Durability stands apart, since a recomputation doesn't reset it.
 */
#include "foundation/records/sword_data.h"

#include <algorithm>

#include "foundation/foundation.h"

namespace ember {
namespace {

// Added on top of the hit itself: an attack of 50 deals 50 + 100 = 150 before other bonuses.
constexpr int baseCriticalValue = 200;

float ForgePercent(int level) {
    return 8 * static_cast<float>(level);
}

// Zero passes and changes nothing. NaN is refused too, but without a warning.
bool IsBonus(float percent) {
    if (percent < 0) _QelLog::Warning(percent, " addValue< 0?");
    return percent >= 0;
}

void ReportSwordCount() {
    const auto isShaped = [](const auto& sword) { return sword->weaponLevel > 0; };
    SDKManager::ReportProperty("Weapon_Num", std::ranges::count_if(User().PlayerSwordList, isShaped));
}

}  // namespace

SwordData::SwordData() {
    _EventCenter::AddListener(EventCode::UpdateAllSword, this, &SwordData::UpdateSwordValue);
}

std::shared_ptr<SwordData> SwordData::Make(const MatterSwordData& row, int swordIndex) {
    auto made = std::make_shared<SwordData>();
    static_cast<MatterSwordData&>(*made) = row;
    made->swordIndex = swordIndex;
    made->UpdateSwordValue();
    // Comes after the update, which may have replaced baseDurability with that of another row.
    made->ResetDuribility();
    return made;
}

void SwordData::UpdateSwordValue() {
    const std::vector<MatterSwordData>& rows = Tables().SwordList;
    if (weaponLevel >= std::ssize(rows)) {
        _QelLog::Warning(weaponLevel, "matter内容不足");
        weaponLevel = static_cast<int>(rows.size()) - 1;  // However far past, so that the row below exists.
    }
    // Takes over only these three fields, so a sword of level 0 that was made from row 1 keeps
    // that row's name.
    if (const MatterSwordData& row = rows.at(weaponLevel); row.baseAttack != baseAttack) {
        baseAttack = row.baseAttack;
        baseDurability = row.baseDurability;
        sprite = row.sprite;
    }
    _speed = User().BaseSwordSpeed;
    _attack = ForgedAttack();
    _criticalHitOdds = 0;
    _criticalHitValue = baseCriticalValue;
    ApplyAffix();
    _EventCenter::Broadcast(EventCode::OnComputSwordData, *this);
}

// Adds to the stats as they stand, so a second call without the reset in UpdateSwordValue would
// count each affix twice.
void SwordData::ApplyAffix() {
    for (const auto& affix : affixList) {
        if (affix) affix->Apply(*this);
    }
}

uint64_t SwordData::ForgedAttack() const {
    return _Expand::Amended(baseAttack, ForgePercent(forgeLevel));
}

uint64_t SwordData::ForgedDurability() const {
    return _Expand::Amended(baseDurability, ForgePercent(forgeLevel));
}

uint64_t SwordData::GetAttackUpValueOfLevel(int level) const {
    return _Expand::Amend(baseAttack, ForgePercent(level));
}

uint64_t SwordData::GetDurabilityUpValueOfLevel(int level) const {
    return _Expand::Amend(baseDurability, ForgePercent(level));
}

// The share is of baseAttack, so bonuses add up and don't compound: base 100 at forge level 5
// gives 140, and two bonuses of 10 percent make it 160.
void SwordData::AddSwordAttack(int percent) {
    const auto share = static_cast<float>(percent);
    if (IsBonus(share)) _attack = SaturatingAdd(_attack, _Expand::Amend(baseAttack, share));
}

void SwordData::AddSwordDurability(int percent) {
    const auto share = static_cast<float>(percent);
    if (IsBonus(share)) _durability = SaturatingAdd(_durability, _Expand::Amend(baseDurability, share));
}

void SwordData::AddSwordSpeed(float percent) {
    if (!IsBonus(percent)) return;
    _speed = SaturatingAdd(_speed, Truncate<int>(percent / 100 * static_cast<float>(User().BaseSwordSpeed)));
}

void SwordData::AddSwordCriticalHitOdds(float percent) {
    _criticalHitOdds = SaturatingAdd(_criticalHitOdds, Truncate<int>(percent));
}

void SwordData::AddSwordCriticalHitDamage(float percent) {
    _criticalHitValue = SaturatingAdd(_criticalHitValue, Truncate<int>(percent));
}

void SwordData::OnAttack(std::shared_ptr<EnemyData> enemyData) {
    _EventCenter::Broadcast(EventCode::OnSwordAttack, *this, enemyData);
    if (!_Expand::RA(_criticalHitOdds)) return Presentation::Battle().Damage(*enemyData, _attack, DamageType::Normal);
    const uint64_t damage = _Expand::Amended(_attack, static_cast<float>(_criticalHitValue));
    // A critical hit that comes to 0 is logged and never reaches the enemy.
    if (damage == 0) return _QelLog::Error(damage, "伤害小于0?");
    Presentation::Battle().Damage(*enemyData, damage, DamageType::Critical);
}

void SwordData::AddLevel(int addLevel) {
    if (sword) Presentation::Fan().MarkForged(*this);
    forgeLevel = std::min(forgeLevel + addLevel, maxForgeLevel);
    UpdateSwordValue();
}

void SwordData::Evolve() {
    const MatterSwordData* next = TryGetMatterSword(weaponLevel + 1);
    if (!next) return;
    // Replaces the table part alone, weaponLevel included; affixes and swordIndex stay.
    static_cast<MatterSwordData&>(*this) = *next;
    forgeLevel = 0;
    UpdateSwordValue();
    TriggerTask(TaskEnum::EvolveSword, 1);
    // Only the step from level 0 to 1 goes on: the sword then joins the fan and starts to count in
    // the report.
    if (weaponLevel != 1) return;
    Presentation::Fan().AddSword(shared_from_this());
    ReportSwordCount();
}

uint64_t SwordData::GetForgeNeedsMoney() const {
    if (forgeLevel >= maxForgeLevel) {
        _QelLog::Warning(forgeLevel, "剑升级不需要钱");
        return std::numeric_limits<uint64_t>::max();
    }
    // Three times the attack of the next forge level: base 100 at forge level 0 gives 108, so 324
    // before the reduction.
    const uint64_t nextAttack = _Expand::Amended(baseAttack, ForgePercent(forgeLevel + 1));
    const uint64_t price = _Expand::Times(nextAttack, 3);
    return _Expand::Amend(price, 100 - UserDataGet::GetExerciseValue(ExerciseEnum::ForgeNeedsMoneyReduce));
}

int SwordData::GetForgeSuccessRate() const {
    if (weaponLevel == 1) return 100;
    const int training = Truncate<int>(UserDataGet::GetExerciseValue(ExerciseEnum::ForgeOdds));
    // The division drops the remainder, so the rate falls by 5 at every fourth weapon level. Level
    // 9 at forge level 5 gives 120 - 10 - 40 = 70 plus training; level 40 at forge level 9 gives
    // -2 plus training.
    return std::min(SaturatingAdd(training, 120 - 5 * (weaponLevel / 4) - 8 * forgeLevel), 100);
}

std::optional<std::vector<OreData>> SwordData::GetForgeNeedsOre() const {
    if (!CanEvolve()) {
        _QelLog::Error(forgeLevel, "need money not ore");
        return std::nullopt;
    }
    for (const MatterForgeNeedsOreData& row : Tables().ForgeNeedsOreList) {
        if (row.level == weaponLevel) return row.oreData;
    }
    // A weapon level without a row also ends in no value, so callers must check even when
    // CanEvolve holds.
    _QelLog::Error(weaponLevel, "matter内容不足");
    return std::nullopt;
}

uint64_t SwordData::GetAffixNeedsSouls() const {
    const int price = weaponLevel <= 4 ? 200 : weaponLevel <= 9 ? 300 : 400;
    const float change = _Expand::Amend(price, UserDataGet::GetExerciseValue(ExerciseEnum::ForgeNeedsSoulsReduce));
    return SaturatingAdd(static_cast<uint64_t>(price), Truncate<int>(change));
}

}  // namespace ember
