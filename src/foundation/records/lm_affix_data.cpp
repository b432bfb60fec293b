/*
 * Rolls an element's affixes and puts them to work in one of two ways. Kinds that raise a sword
 * stat listen for the sword computation, while the odds kind adds to a tally on its element.
 * `LMData::Apply` zeroes that tally, applies the affixes and then reads it, so the order matters.
 */
#include "foundation/records/lm_affix_data.h"

#include <algorithm>

#include "foundation/foundation.h"

namespace ember {
namespace {

/// By the element's level; the last row holds for every level above it.
constexpr GradeThresholds gradeThresholds[] = {
    {100, 100, 100, 100}, {65, 98, 99, 100}, {50, 85, 98, 99}, {20, 60, 80, 95}, {10, 20, 50, 90},
    {10, 20, 50, 80},     {2, 10, 30, 60},   {1, 2, 20, 60},   {1, 2, 17, 50},   {1, 2, 3, 43},
};

}  // namespace

LMAffixData::LMAffixData(AffixEnum kind, AffixLevel grade)
    : affixName(UserDataGet::GetLMName(kind)), affixEnum(kind), affixLevel(grade) {}

std::shared_ptr<LMAffixData> LMAffixData::CreatRandAffix(const LMData& element) {
    const auto kind = static_cast<AffixEnum>(RandomInt(0, enumCount<AffixEnum>));
    // Level 12 uses the last row, 9, and a negative level uses row 0, where thresholds of 100
    // leave just the lowest grade.
    const int row = std::clamp(element.level, 0, static_cast<int>(std::size(gradeThresholds)) - 1);
    auto affix = std::make_shared<LMAffixData>(kind, RollAffixLevel(gradeThresholds[row]));
    affix->lmEnum = element.lmEnum;
    return affix;
}

void LMAffixData::ApplyAffix() {
    // Takes off an earlier listener first, so applying again does not make the affix count twice.
    Reset();
    _QelLog::PrintCyan(affixEnum, "灵脉词缀修正解除" + ToText(value));
    if (!EnumName(affixEnum).empty()) Join();
    _QelLog::PrintYellow(affixEnum, "灵脉词缀修正生效" + ToText(value));
}

void LMAffixData::Join() {
    // Looked up before the branch, because both ways use it.
    value = UserDataGet::GetLMValue(affixEnum, affixLevel);
    if (affixEnum != AffixEnum::LmOddsUp) {
        _EventCenter::AddListener(EventCode::OnComputSwordData, this, &LMAffixData::Modify);
        isModifying = true;
    } else if (LMData* element = UserDataGet::GetUserData(lmEnum)) {
        // Adds to the player's element of this kind, found by `lmEnum`, which `CreatRandAffix`
        // fills in after construction.
        element->affixAddOdds = SaturatingAdd(element->affixAddOdds, value);
    }
}

void LMAffixData::Reset() {
    // The flag is set only for listening kinds, so this does nothing for an odds affix or one not
    // yet applied.
    if (!std::exchange(isModifying, false)) return;
    _EventCenter::RemoveListener(EventCode::OnComputSwordData, this, &LMAffixData::Modify);
}

void LMAffixData::Modify(SwordData& sword) const {
    const auto percent = static_cast<float>(value);
    switch (affixEnum) {
        case AffixEnum::AllSwordAttackUp: return sword.AddSwordAttack(value);
        case AffixEnum::AllSwordCriticalHitOddsUp: return sword.AddSwordCriticalHitOdds(percent);
        case AffixEnum::AllSwordSpeedUp: return sword.AddSwordSpeed(percent);
        case AffixEnum::AllSwordCriticalHitDamageUp: return sword.AddSwordCriticalHitDamage(percent);
        case AffixEnum::LmOddsUp: return;
    }
}

}  // namespace ember
