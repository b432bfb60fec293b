#pragma once

#include "services/core/vx_singleton.h"
#include "services_ads/ads/full_screen_sources.h"

namespace ember {

/// Shows the best-paying rewarded ad, or waits for one, and answers each request at most once.
class VxRewardAd : public VxSingleton<VxRewardAd> {
public:
    void SetRewardCallback();
    void LoadRewardedAd();
    void LoadTopOnRewardAd();
    bool IsRewardedAdReady();
    bool IsRewardPending() const { return isShowing || rewardDelay.IsAlive(); }

    /// `rewardCallback` is told after the close whether the reward was earned; `showFailCallback` runs instead when no
    /// ad was shown.
    void ShowRewardedAd(std::string position, std::function<void(bool)> rewardCallback, Action showFailCallback,
                        bool useSDKToast, std::string toastContent);

    /// An ad of any source has begun.
    void OnShown(const std::string& position, const AdSummary& ad);
    /// Makes the interstitial interval count from now.
    void ResetIvTime();

    /// True while an interstitial stands in for the rewarded ad.
    bool IsFilling() const { return m_sendReward; }
    std::string FillPosition() const { return FillPosition(mRVPos); }
    static std::string FillPosition(const std::string& position) { return "Fill_" + position; }
    /// The remote switch that lets an interstitial stand in. Each read is reported.
    static bool IsFillOn();
    /// Ends the fill: its interstitial was watched, or could not be shown.
    void EndFill(bool wasShown);

private:
    void EndEarlierRequest();
    void CheckRevenueShowReward();
    void DoFailCallback();

    void StartWaiting();
    void CheckRvIvStatus();
    void StopWaiting();
    void ShowFill();
    void GiveUp();

    void OnShowFailed(const char* errorName, const std::string& error);
    void OnClosed();
    void OnReward();

    int m_rewardRetryAttempt = 0;
    float m_rvStartLoadTime = 0;
    int m_cycleCount = 0;
    int m_loadingTime = 0;
    bool m_sendReward = false;
    std::function<void(bool)> m_rewardCallback;
    Action m_showFailCallback;
    bool m_useSDKToast = false;
    std::string mSdkToastContent;
    std::optional<platform::AdLoadInfo> rewardAdInfo;
    std::optional<platform::AdLoadInfo> spareRewardAdInfo;
    std::string mRVPos;
    bool mIsReward = false;
    int mShowVideoTimes = 0;
    bool m_Loaded = false;

    FullScreenSources sources{
        *this, ADType::Reward, {m_rewardRetryAttempt, m_rvStartLoadTime, rewardAdInfo, spareRewardAdInfo, m_Loaded}};
    /// The mediation service or the second network has the request. Their closes and failures end it only then.
    bool isShowing = false;
    /// The reward action of the ad that has just closed, or of one that was showing when a new request came.
    std::function<void(bool)> dueReward;
    Ref<RepeatingCall> waitingLoop;
    /// Alive from a close until its reward action has run.
    Ref<RepeatingCall> rewardDelay;
};

}  // namespace ember
