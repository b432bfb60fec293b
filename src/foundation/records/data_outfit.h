#pragma once

#include <memory>

#include "engine/core/object.h"
#include "foundation/tables/rows.h"

namespace ember {

/// One outfit. It rolls its stats when it is made, and adds them to every sword while it is worn.
class Data_Outfit : public MatterData_Outfit, public Object {
public:
    OutfitLevel level{};
    Sprite bg;
    int baseValue_DamageUp = 0, baseValue_CriticalHitOdds = 0, baseValue_CriticalHitValue = 0, baseValue_Speed = 0;
    int value_DamageUp = 0, value_CriticalHitOdds = 0, value_CriticalHitValue = 0, value_Speed = 0;
    /// A further bonus to the one stat that goes with its type.
    int valueOfOutfitType = 0;
    bool isApply = false;

    RECORD_FIELDS_AFTER(MatterData_Outfit, level, baseValue_DamageUp, baseValue_CriticalHitOdds,
                        baseValue_CriticalHitValue, baseValue_Speed, value_DamageUp, value_CriticalHitOdds,
                        value_CriticalHitValue, value_Speed, valueOfOutfitType, isApply)

    Data_Outfit() = default;
    Data_Outfit(OutfitType type, OutfitLevel level);
    /// Of any type. Asking for `White` leaves the grade to chance too.
    static std::shared_ptr<Data_Outfit> CreatRandOutFit(OutfitLevel level);

    void SetRandValueOfMyLevel();
    /// Takes the pictures and texts from the tables.
    void SetMatterData();
    void Apply();
    void Reset();
    void ComputCall(SwordData& sword) const;
    /// Negative when this one comes first: by type, then the better grade.
    virtual int CompareTo(const Data_Outfit& other) const;

private:
    std::string StatsText() const;
};

}  // namespace ember
