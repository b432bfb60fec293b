/*
 * Rolls sword affixes and adds their stats to a sword. A grade is rolled from thresholds, the
 * constructor turns kind and grade into a value and a name, and `Apply` passes that value to the
 * one stat of its kind.
 */
#include "foundation/records/affix_data.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/records/sword_data.h"
#include "foundation/tables/user_data_get.h"

namespace ember {

AffixLevel RollAffixLevel(const GradeThresholds& thresholds) {
    // With thresholds 65, 98, 99, 100 a roll of 70 passes one, giving grade 1; a threshold of 100
    // is out of reach.
    const int roll = RandomInt(0, 100);
    return static_cast<AffixLevel>(std::ranges::count_if(thresholds, [roll](int least) { return roll >= least; }));
}

AffixData::AffixData(AffixLevel affixLevel, const MatterSwordAffixValue* matterAffixData)
    : value(5), affixLevel(affixLevel) {
    // Without a row the value stays 5. Otherwise the kind is set before the lookups, which are
    // handed this record.
    if (!matterAffixData) return;
    affixEnum = matterAffixData->affixEnum;
    value = UserDataGet::GetSwordAffixValue(*this);
    name = UserDataGet::GetSwordAffixName(*this);
}

void AffixData::Apply(SwordData& sword) const {
    const auto percent = static_cast<float>(value);
    switch (affixEnum) {
        case AffixEnum::GongJiLi: return sword.AddSwordAttack(value);
        case AffixEnum::BaoJiLu: return sword.AddSwordCriticalHitOdds(percent);
        case AffixEnum::BaoShang: return sword.AddSwordCriticalHitDamage(percent);
        case AffixEnum::YiDongSuDu: return sword.AddSwordSpeed(percent);
    }
}

}  // namespace ember
