#pragma once

#include <memory>
#include <vector>

#include "foundation/records/lm_affix_data.h"
#include "foundation/tables/rows.h"

namespace ember {

class EnemyData;

/// One of the five elemental affinities: a chance to fire a skill on each hit, and affixes for every sword.
class LMData : public MatterLMData {
public:
    using LMEnum = ember::LMEnum;
    /// A reroll at the highest levels gives this many.
    static constexpr size_t mostAffixes = 4;

    int level = 0;
    std::vector<std::shared_ptr<LMAffixData>> affixList;
    /// The element's stones, which buy its levels.
    uint64_t LSNum = 0;
    int odds = baseOdds;
    int value = 100;
    int affixAddValue = 0;
    int affixAddOdds = 0;
    bool isLock = true;

    RECORD_FIELDS_AFTER(MatterLMData, level, affixList, LSNum, odds, value, affixAddValue, affixAddOdds, isLock)

    LMData() = default;
    LMData(std::string name, int level, LMEnum kind);

    /// Works out the value and the odds again, and puts the affixes on the swords.
    void Apply();
    /// Takes the affixes off the swords.
    void Clear();
    bool RA() const;
    void PlaySkill(const SwordData& swordData, const std::shared_ptr<EnemyData>& enemyData) const;

    uint64_t GetLmUpNeedsLS() const;
    void TryUpLmLevel();
    uint64_t GetAffixNeedsSouls() const { return 200; }
    int GetOdds() const { return odds; }
    int GetValue() const { return value; }
    void UpdateUnLock() {}
    void UpdateValue() {}

private:
    static constexpr int baseOdds = 5;

    void TakeValueOfLevel();
};

}  // namespace ember
