/*
 * Sets up a training record and reads the price of its level from a value curve.
 */
#include "foundation/records/exercise_data.h"

#include "foundation/tables/user_data_get.h"

namespace ember {

// `value` starts at the plain base, whatever the level.
ExerciseData::ExerciseData(ExerciseEnum kind, int baseValue, int level)
    : MatterExericeData{kind, baseValue}, value(static_cast<float>(baseValue)), level(level) {}

uint64_t ExerciseData::GetNeedsMoney() const {
    return UserDataGet::GetValueOfValueCurve(needsMoneyOfLevel_1, level);
}

}  // namespace ember
