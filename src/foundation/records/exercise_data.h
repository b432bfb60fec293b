#pragma once

#include "foundation/tables/rows.h"

namespace ember {

/// The player's progress in one kind of training.
class ExerciseData : public MatterExericeData {
public:
    float value = 0;
    int level = 0;

    RECORD_FIELDS_AFTER(MatterExericeData, value, level)

    ExerciseData() = default;
    ExerciseData(ExerciseEnum kind, int baseValue, int level);

    void UpdateValue() { value = ValueAt(level); }
    /// In the currency of `needsType`.
    uint64_t GetNeedsMoney() const;
};

}  // namespace ember
