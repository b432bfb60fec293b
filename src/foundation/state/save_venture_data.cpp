#include "foundation/state/save_venture_data.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"

namespace ember {

bool LMVentureData::IsCanUse(int day) const {
    return std::ranges::find(openDay, day) != openDay.end();
}

void SaveVentureData::SetVenture_3_Timer() {
    const Clock& clock = App<Clock>();
    const LocalTime now = clock.Now();
    // By the calendar, since a day on which the clocks change is not 24 hours long.
    const int64_t midnight = LocalTime{now.year, now.month, now.day + 1}.ToUnix();
    venture_3_durationTime = static_cast<int>((midnight * 1000 - clock.UnixMilliseconds()) / 1000);
}

void SaveVentureData::ResetVenture_3() {
    SetVenture_3_Timer();
    venture_3_MaxPassCount = 1;
    venture_3_IsHasFirstReward = true;
    venture_3_BossResist = 0;
}

}  // namespace ember
