#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ads/ad_mediation.h"
#include "services/core/vx_singleton.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

class View;

/// Starts the ad services, holds the switches that all formats obey, and hands each operation to its format.
class VxAdsManager : public VxSingleton<VxAdsManager> {
public:
    void InitializeSdk();
    /// Starts the second network if it is switched on. Called when remote configuration has become active.
    void InitTopOn();
    void SetLogEnable(bool enable);

    /// True while the app store is reviewing the game, which then shows no ad but the review unit's.
    bool IsReviewModel();
    bool UseTopon();
    bool IsTopOnStarted() const { return m_isInitTopOn; }
    /// Logs a missing unit as an error.
    bool IsAdUnitEmpty(std::string_view unitId, ADType type);
    /// False in review mode, without a unit, and when the player has had ads removed.
    bool IsAllowed(std::string_view unitId, ADType type);

    /// These tell the host that a full-screen ad takes the focus, and gives it back.
    void PauseGame();
    void ResumeGame();

    void LoadRewardedAd();
    bool IsRewardedAdReady();
    bool IsRewardPending();
    void ShowRewardedAd(VxRVPositionName position, std::function<void(bool)> rewardCallback, Action showFailedCallback,
                        bool useSDKToast, std::string toastContent);
    void ShowRewardedAd(std::string position, std::function<void(bool)> rewardCallback, Action showFailedCallback,
                        bool useSDKToast, std::string toastContent);

    void LoadInterstitial();
    bool IsInterstitialReady();
    void ShowInterstitial(VxIVPositionName position, VxIVADType type, Action closeCallback);
    void ShowInterstitial(std::string position, VxIVADType type, Action closeCallback);

    void LoadBanner();
    void ShowBanner(platform::BannerPosition position);
    void HideBanner();

    void LoadNative();
    bool IsNativeReady();
    void RemoveNative();
    void ShowNative(const Node& area, const View& camera, const std::string& position);

private:
    Routine LoadOneByOne();

    bool m_isInitialized = false;
    bool m_isInitTopOn = false;
};

}  // namespace ember
