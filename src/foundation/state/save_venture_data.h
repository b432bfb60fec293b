#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/tables/kinds.h"
#include "foundation/tables/record_fields.h"

namespace ember {

/// The daily challenge of one element.
struct LMVentureData {
    LMEnum lMEnum{};
    /// Free tries left today.
    int canUseNum = 1;
    /// The chosen stage.
    int passCount = 1;
    /// 0 is Sunday.
    std::array<int, 3> openDay{};
    int ventureMaxPass = 1;
    bool isUnlock = false;

    RECORD_FIELDS(lMEnum, canUseNum, passCount, openDay, ventureMaxPass, isUnlock)

    LMVentureData() = default;
    LMVentureData(LMEnum kind, std::array<int, 3> openDay) : lMEnum(kind), openDay(openDay) {}

    bool IsCanUse(int day) const;
};

/// Progress in the tower (1), the elemental challenges (2) and the daily boss (3).
struct SaveVentureData {
    int ventureMaxPassCount_1 = 1;
    /// The challenge being played, or null.
    std::shared_ptr<LMVentureData> currentLMVenture;
    std::vector<std::shared_ptr<LMVentureData>> venture_2_List;
    int venture_3_MaxPassCount = 1;
    /// Seconds until the boss is reset.
    int venture_3_durationTime = 86399;
    bool venture_3_IsHasFirstReward = true;
    int venture_3_BossIconIndex = 0;
    int venture_3_BossResist = 0;

    RECORD_FIELDS(ventureMaxPassCount_1, currentLMVenture, venture_2_List, venture_3_MaxPassCount,
                  venture_3_durationTime, venture_3_IsHasFirstReward, venture_3_BossIconIndex, venture_3_BossResist)

    /// Counts down to the next local midnight.
    void SetVenture_3_Timer();
    void ResetVenture_3();
};

}  // namespace ember
