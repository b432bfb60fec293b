#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace ember::platform {

/// The ad that a placement holds.
struct PlacementInfo {
    int networkFirmId = 0;
    std::string unitId;
    std::string networkPlacementId;
    std::string unitFormat;
    /// In US dollars.
    double publisherRevenue = 0;
};

struct PlacementError {
    std::string code;
    std::string message;
};

/// The second network's placements of one full-screen format. Once added, a placement keeps itself loaded.
class AutoPlacements {
public:
    virtual ~AutoPlacements() = default;

    virtual void Add(const std::string& placementId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    /// JSON: {"isLoading": false, "isReady": true, "adInfo": {"publisher_revenue": 0.01}}.
    virtual std::string Status(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;

    Signal<const PlacementInfo&> loaded, shown, closed;
    Signal<const PlacementError&> loadFailed, showFailed;
    /// Of rewarded placements only.
    Signal<const PlacementInfo&> rewarded;
};

/// The ad network that may bid against the mediation service. Its events come on the main thread.
class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;

    virtual void SetDebugLogging(bool enable) = 0;
    virtual void Start(std::string_view appId, std::string_view appKey) = 0;

    virtual AutoPlacements& Rewarded() = 0;
    virtual AutoPlacements& Interstitial() = 0;
};

}  // namespace ember::platform
