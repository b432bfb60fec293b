#pragma once

#include <array>

#include "foundation/tables/rows.h"

namespace ember {

/// The least roll of 0 to 99 that gives each of the grades C, B, A and S.
using GradeThresholds = std::array<int, 4>;
AffixLevel RollAffixLevel(const GradeThresholds& thresholds);

/// One affix of a sword: a stat, a grade, and the percent that the grade gives.
class AffixData : public MatterSwordAffixValue {
public:
    using AffixLevelEnum = AffixLevel;

    int value = 0;
    AffixLevel affixLevel{};

    RECORD_FIELDS_AFTER(MatterSwordAffixValue, value, affixLevel)

    AffixData() = default;
    /// Takes only the kind from the row, which may be null; the value and name come from the tables.
    AffixData(AffixLevel affixLevel, const MatterSwordAffixValue* matterAffixData);

    void Apply(SwordData& sword) const;
};

}  // namespace ember
