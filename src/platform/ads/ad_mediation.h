#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace ember::platform {

/// The ad that a unit has loaded.
struct AdLoadInfo {
    std::string unitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string adFormat;
    /// In US dollars.
    double revenue = 0;
};

enum class AdErrorCode { Unspecified, NoFill, AdDisplayFailed, FullscreenAdAlreadyShowing, FullscreenAdNotReady };

struct AdErrorInfo {
    std::string unitId;
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
    int networkErrorCode = -1;
    std::string networkErrorMessage;
};

/// The mediation service's units of one full-screen format. A unit holds one ad, which a show uses up.
class FullScreenUnits {
public:
    virtual ~FullScreenUnits() = default;

    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    virtual void Show(const std::string& unitId) = 0;

    Signal<const AdLoadInfo&> loaded, displayed, clicked, hidden, revenuePaid;
    Signal<const AdErrorInfo&> loadFailed;
    Signal<const AdErrorInfo&, const AdLoadInfo&> displayFailed;
    /// Of rewarded units only.
    Signal<const AdLoadInfo&> rewardReceived;
};

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// The mediation service's banners. One is hidden until it is shown.
class BannerUnits {
public:
    virtual ~BannerUnits() = default;

    virtual void Create(const std::string& unitId, BannerPosition position, Color background) = 0;
    virtual void Move(const std::string& unitId, BannerPosition position) = 0;
    virtual void Show(const std::string& unitId) = 0;
    virtual void Hide(const std::string& unitId) = 0;
    virtual void Destroy(const std::string& unitId) = 0;

    Signal<const AdLoadInfo&> loaded, revenuePaid, clicked, expanded, collapsed;
    Signal<const AdErrorInfo&> loadFailed;
};

/// The ad mediation service. Its events come on the main thread, and it never retries a load by itself.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// Opens the service's own screen for testers.
    virtual void ShowMediationDebugger() = 0;
    virtual void SetCreativeDebuggerEnabled(bool enable) = 0;
    virtual void SetAgeRestrictedUser(bool restricted) = 0;
    virtual void SetVerboseLogging(bool enable) = 0;
    virtual void Start(std::string_view sdkKey) = 0;

    virtual FullScreenUnits& Rewarded() = 0;
    virtual FullScreenUnits& Interstitial() = 0;
    virtual BannerUnits& Banner() = 0;

    Signal<> initialized;
};

}  // namespace ember::platform
