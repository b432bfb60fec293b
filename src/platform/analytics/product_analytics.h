#pragma once

#include <string>
#include <string_view>

#include "platform/analytics/event_params.h"

namespace ember::platform {

/// The product-analytics service. It keeps what it is given before its start.
class ProductAnalytics {
public:
    /// The events that the service can send by itself, as flags.
    enum AutoEvent { AppStart = 1, AppEnd = 2, AppInstall = 32 };

    virtual ~ProductAnalytics() = default;

    virtual void Start(std::string_view appId, std::string_view serverUrl, bool debugMode) = 0;
    virtual void EnableAutoTrack(int autoEvents, const EventParams& properties) = 0;
    virtual void EnableLog(bool enable) = 0;

    virtual void Track(std::string_view name, const EventParams& properties) = 0;
    /// An event that the service counts once for each device.
    virtual void TrackFirst(std::string_view name, const EventParams& properties) = 0;
    /// Properties that go with every later event.
    virtual void SetSuperProperties(const EventParams& properties) = 0;
    virtual void UserSet(const EventParams& properties) = 0;
    /// Sets only those that the user does not have yet.
    virtual void UserSetOnce(const EventParams& properties) = 0;

    virtual void Login(std::string_view accountId) = 0;
    /// The service's own name for this installation.
    virtual std::string DistinctId() = 0;
};

}  // namespace ember::platform
