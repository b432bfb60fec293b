/*
 * Runs an element from its levels to its skill. `Apply` rebuilds the value and odds from the
 * tables and the affixes, `RA` rolls against those odds, and `PlaySkill` turns a sword's attack
 * into damage for the battle view. Buying a level ends in `Apply`, so the figures follow at once.
 */
#include "foundation/records/lm_data.h"

#include <algorithm>

#include "foundation/foundation.h"

namespace ember {
namespace {

uint64_t SkillDamage(LMEnum element, uint64_t attack) {
    switch (element) {
        case LMEnum::Fire: return _Expand::Amend(attack, 84);
        case LMEnum::Ice: return _Expand::Amend(attack, 60);
        case LMEnum::Soil: return _Expand::Amended(attack, 95);
        case LMEnum::Wind: return _Expand::Amend(attack, 80);
        case LMEnum::Mine: return _Expand::Amend(attack, 100);
    }
    return 0;
}

void SpreadIce(const std::shared_ptr<EnemyData>& struck, uint64_t damage) {
    int othersLeft = 2;
    for (const auto& enemy : Presentation::Battle().LivingEnemies()) {
        // The enemy already struck is tested first and so does not use up one of the two places.
        if (enemy != struck && othersLeft-- > 0) Presentation::Battle().CastElement(LMEnum::Ice, enemy, damage);
    }
}

}  // namespace

LMData::LMData(std::string name, int level, LMEnum kind) : MatterLMData{std::move(name), kind}, level(level) {
    TakeValueOfLevel();
}

void LMData::TakeValueOfLevel() {
    const MatterLMData* row = UserDataGet::GetMatter(lmEnum);
    // Level 1 gives the base; with a base of 100 and a step of 10, level 3 gives 120. The product
    // is taken in 64 bits so that it cannot overflow before the sum is capped.
    if (row) value = SaturatingAdd(row->baseValue, int64_t{row->levelUpValue} * (int64_t{level} - 1));
}

void LMData::Apply() {
    // Clearing the sums first keeps repeated calls from piling up the affixes. The broadcast comes
    // last, so its listeners find the finished figures.
    affixAddValue = affixAddOdds = 0;
    TakeValueOfLevel();
    for (const auto& affix : affixList) affix->ApplyAffix();
    odds = SaturatingAdd(baseOdds, affixAddOdds);
    value = SaturatingAdd(value, affixAddValue);
    _EventCenter::Broadcast(EventCode::UpdateAllSword);
}

void LMData::Clear() {
    for (const auto& affix : affixList) affix->Reset();
}

bool LMData::RA() const {
    return _Expand::RA(odds);
}

void LMData::PlaySkill(const SwordData& swordData, const std::shared_ptr<EnemyData>& enemyData) const {
    const uint64_t damage = SkillDamage(lmEnum, swordData._attack);
    Presentation::Battle().CastElement(lmEnum, enemyData, damage);
    if (lmEnum != LMEnum::Ice) return;
    PlaySound(Tables().SkillAudio_Bing);
    SpreadIce(enemyData, damage);
}

uint64_t LMData::GetLmUpNeedsLS() const {
    // The price starts at 10 and doubles with each level: 80 at level 4. The clamp keeps the shift
    // between 0 and 63, and the product is capped.
    return SaturatingMul(uint64_t{1} << (std::clamp(level, 1, 64) - 1), 10);
}

void LMData::TryUpLmLevel() {
    const uint64_t cost = GetLmUpNeedsLS();
    // Checked before paying, as the unsigned stones would wrap below zero.
    if (LSNum < cost) return ShowTip("TipMess_NeedsLS");
    LSNum -= cost;
    level = SaturatingAdd(level, 1);
    SDKManager::SendEvent("Element_Level", "Element_Type", EnumName(lmEnum), "Element_Level", level);
    Apply();
}

}  // namespace ember
