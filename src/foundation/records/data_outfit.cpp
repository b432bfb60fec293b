/*
 * Makes random outfits and feeds their stats into the sword computation. The grade picks the base
 * values, and each stat is rolled around its base. A worn outfit listens for the sword event and
 * adds its stats to the sword that comes with it, until `Reset` takes the listener off.
 */
#include "foundation/records/data_outfit.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/foundation.h"

namespace ember {
namespace {

OutfitLevel RollGrade() {
    /// The highest roll that gives each grade but the best.
    constexpr std::array highestRolls{50, 80, 95, 99};
    // Rolls 1 to 100 and counts the bounds that the roll exceeds: 50 gives grade 0, 51 gives grade
    // 1 and only 100 gives grade 4. The odds are thus 50, 30, 15, 4 and 1 percent.
    const int roll = RandomInt(1, 101);
    return static_cast<OutfitLevel>(
        std::ranges::count_if(highestRolls, [roll](int highest) { return roll > highest; }));
}

/// From `leastPercent` to 50 percent more than the base.
int RollAround(int base, int leastPercent) {
    // A base of 40 with a roll of 25 gives 50; with -50 it gives 20.
    return SaturatingAdd(base, Truncate<int>(_Expand::Amend(base, static_cast<float>(RandomInt(leastPercent, 51)))));
}

}  // namespace

Data_Outfit::Data_Outfit(OutfitType type, OutfitLevel level) : MatterData_Outfit{type}, level(level) {
    if (const MatterData_OutfitLevelData* row = UserDataGet::GetMatter(level)) {
        baseValue_DamageUp = row->baseValue_DamageUp;
        baseValue_CriticalHitOdds = row->baseValue_CriticalHitOdds;
        baseValue_CriticalHitValue = row->baseValue_CriticalHitValue;
        baseValue_Speed = row->baseValue_Speed;
    }
    // Must follow the base values, since the rolls are made from them. With no row for the grade
    // they are still 0.
    SetRandValueOfMyLevel();
}

std::shared_ptr<Data_Outfit> Data_Outfit::CreatRandOutFit(OutfitLevel level) {
    if (level == OutfitLevel::White) level = RollGrade();
    auto outfit = std::make_shared<Data_Outfit>(static_cast<OutfitType>(RandomInt(0, enumCount<OutfitType>)), level);
    outfit->SetMatterData();
    return outfit;
}

void Data_Outfit::SetRandValueOfMyLevel() {
    value_DamageUp = RollAround(baseValue_DamageUp, -50);
    value_CriticalHitOdds = RollAround(baseValue_CriticalHitOdds, -50);
    value_CriticalHitValue = RollAround(baseValue_CriticalHitValue, -50);
    value_Speed = RollAround(baseValue_Speed, -50);
    const std::array baseByType{baseValue_DamageUp, baseValue_CriticalHitOdds, baseValue_CriticalHitValue,
                                baseValue_Speed};
    // The type serves as an index, so the array must keep the order of `OutfitType` and agree with
    // the pairs in `ComputCall`. This roll starts at 0 percent, so the bonus is not below its
    // base.
    valueOfOutfitType = RollAround(baseByType.at(static_cast<size_t>(type)), 0);
}

void Data_Outfit::SetMatterData() {
    if (const MatterData_OutfitLevelData* grade = UserDataGet::GetMatter(level)) bg = grade->Bg;
    // Replaces only the table part of the record; the grade and the rolled stats stay as they are.
    if (const MatterData_Outfit* row = UserDataGet::GetMatter(type)) static_cast<MatterData_Outfit&>(*this) = *row;
}

void Data_Outfit::Apply() {
    // A second call only logs a warning, so the listener is not added twice and the stats do not
    // count double.
    if (std::exchange(isApply, true)) return _QelLog::Warning(name, "尝试二次施加委托");
    _QelLog::Print(name, "修正生效: " + StatsText());
    _EventCenter::AddListener(EventCode::OnComputSwordData, this, &Data_Outfit::ComputCall);
}

void Data_Outfit::Reset() {
    if (!std::exchange(isApply, false)) return;
    _QelLog::Print(name, "修正解除: " + StatsText());
    _EventCenter::RemoveListener(EventCode::OnComputSwordData, this, &Data_Outfit::ComputCall);
}

void Data_Outfit::ComputCall(SwordData& sword) const {
    const auto total = [this](int rolled, OutfitType favouredBy) {
        // A hat with 12 rolled damage and a type bonus of 30 adds 42 to attack, and its other
        // three stats go in as rolled.
        return SaturatingAdd(rolled, type == favouredBy ? valueOfOutfitType : 0);
    };
    sword.AddSwordAttack(total(value_DamageUp, OutfitType::Hat));
    sword.AddSwordCriticalHitOdds(static_cast<float>(total(value_CriticalHitOdds, OutfitType::Jacket)));
    sword.AddSwordCriticalHitDamage(static_cast<float>(total(value_CriticalHitValue, OutfitType::Pants)));
    sword.AddSwordSpeed(static_cast<float>(total(value_Speed, OutfitType::Shoes)));
}

// Two outfits of the same type and grade compare as equal even when their rolled stats differ.
int Data_Outfit::CompareTo(const Data_Outfit& other) const {
    if (type != other.type) return type < other.type ? -1 : 1;
    if (level != other.level) return level > other.level ? -1 : 1;
    return 0;
}

std::string Data_Outfit::StatsText() const {
    return fmt::format("{0} {1}  {2} {3}", value_DamageUp, value_CriticalHitOdds, value_CriticalHitValue, value_Speed);
}

}  // namespace ember
