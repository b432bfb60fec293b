#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "foundation/tables/kinds.h"
#include "foundation/tables/record_fields.h"

namespace ember {

class LMData;
class SwordData;

/// One affix of an element. It raises a stat of every sword, or its own element's odds.
class LMAffixData : public Object {
public:
    using AffixEnum = LMAffixEnum;
    using AffixLevel = ember::AffixLevel;

    std::string affixName;
    AffixEnum affixEnum{};
    AffixLevel affixLevel{};
    LMEnum lmEnum{};
    /// Set when the affix is applied.
    int value = 0;

    RECORD_FIELDS(affixName, affixEnum, affixLevel, lmEnum, value)

    LMAffixData() = default;
    LMAffixData(AffixEnum kind, AffixLevel grade);
    /// The higher the element's level, the better the grade is likely to be.
    static std::shared_ptr<LMAffixData> CreatRandAffix(const LMData& element);

    void ApplyAffix();
    /// Takes the affix off the swords, from their next recompute on.
    void Reset();

private:
    void Join();
    void Modify(SwordData& sword) const;

    bool isModifying = false;
};

}  // namespace ember
