#pragma once

#include "platform/analytics/event_params.h"

namespace ember {

/// Where an event goes: to mobile analytics (`Firebase`), to product analytics (`TD`), or to both in that order.
enum class TrackEventPlatform { All, Firebase, TD };

/// How a level ended. The member's name is the event's.
enum class StageResult { Level_Success, Level_Fail, Level_Retry, Level_Back };

/// Which name of a revenue report is meant: the attribution source's or the mobile analytics event's.
enum class VxRevenueTrackType { AdjustSource, FirebaseSource };

/// The package's attribution events. A member's name is the field of the remote JSON that holds its token or threshold.
enum class VxAdjustEvent {
    None = -1,
    Level_Enter,
    Level_End,
    IV_Show,
    RV_Show,
    NA_Show,
    SP_Show,
    Game_Time,
    X_Second,
    RV_Show_Time,
    X_RV
};

}  // namespace ember
