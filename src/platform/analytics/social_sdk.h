#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "platform/analytics/event_params.h"

namespace ember::platform {

/// The social network's library, which is used for its app events alone.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    /// These two come from the library's own settings.
    virtual std::string AppId() const = 0;
    virtual std::string ClientToken() const = 0;

    virtual void Init(Action done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserIdCollection(bool enable) = 0;
    virtual void SetAdvertiserTracking(bool enable) = 0;
    virtual void SetAutoLogAppEvents(bool enable) = 0;
    virtual void LogPurchase(float amount, std::string_view currency, const EventParams& params) = 0;
};

}  // namespace ember::platform
