#pragma once

#include <string_view>

#include "platform/analytics/event_params.h"

namespace ember::platform {

/// The mobile analytics service.
class MobileAnalytics {
public:
    virtual ~MobileAnalytics() = default;

    virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
};

}  // namespace ember::platform
