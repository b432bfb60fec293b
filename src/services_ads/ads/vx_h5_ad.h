#pragma once

#include <functional>
#include <string>

#include "services/core/vx_singleton.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

/// The ads that the native layer serves in a web view: the fourth source of both full-screen formats.
class VxH5Ad : public VxSingleton<VxH5Ad> {
public:
    /// Set while an H5 interstitial is showing.
    Action OnInterAdCloseCallback;

    void SetH5AdEventCallback();
    void SetInterH5AdCallback();
    void SetRewardH5AdCallback();

    bool H5AdsReady();
    double GetCurrentAdRevenue();
    /// Takes over a rewarded request, of whose two actions one will run.
    void SetRewardActions(std::function<void(bool)> onClose, Action onFail);
    void ShowH5Ads(const std::string& position, ADType type);

    // Each is given a reply's JSON.
    void OnH5AdEvent(const std::string& data);
    void OnInterH5AdCallback(const std::string& data);
    void OnRewardH5AdCallback(const std::string& data);

    // What those replies come to. The iOS bridge calls these directly.
    void OnRewardStartPlay(double revenue);
    void OnRewardAdClose(bool rewarded);
    void OnRewardPlayFail();
    void OnInterStartPlay(double revenue);
    void OnInterAdClose();

private:
    void OnInterPlayFail();

    std::function<void(bool)> OnRewardAdCloseCallback;
    Action OnRewardPlayFailCallback;
    std::string mAdPos;
    bool isReward = false;
    /// Tells a request without actions from no request.
    bool hasRewardRequest = false;
};

}  // namespace ember
