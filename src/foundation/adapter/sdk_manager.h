#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "platform/analytics/event_params.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

/// How the game reaches the services package.
class SDKManager {
public:
    using Text = std::string_view;

    static void CheckInit();
    /// Opens the debug console when the remote configuration asks for it.
    static void DebugModeCheck();

    /// Runs `yesCall` for an ad-skip ticket at once, or later for a watched video, and saves what it gave. With neither
    /// it never runs.
    static void PlayVideo(VxRVPositionName positionName, Action yesCall);
    /// Lets the store close the orders that a kept state now holds.
    static void ConfirmPurchases(std::span<const std::string> orderIDs);

    static void SendEvent(Text eventName);
    static void SendEvent(Text eventName, Text eventKey, EventValue eventValue);
    static void SendEvent(Text eventName, Text eventKey_1, EventValue eventValue_1, Text eventKey_2,
                          EventValue eventValue_2);
    static void SendEvent(Text eventName, const EventParams& eventDic);
    /// Sets both the super property and the user property.
    static void ReportProperty(Text name, const EventValue& value);
    static void ReportSuperProperty(Text name, const EventValue& value);

    static void PassStart(int passLevel);
    static void PassFinish(int passLevel, bool isWin);
};

}  // namespace ember
