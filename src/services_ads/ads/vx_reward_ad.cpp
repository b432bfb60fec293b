/*
 * Serves rewarded requests: it shows a ready ad at once, or else polls each second until a
 * rewarded ad is ready, an interstitial can fill in, or time runs out. The request's two actions
 * are kept in members and moved out as it is handed on or closed, so that a late event finds
 * nothing to answer. After a close the reward action waits briefly in dueReward, because the
 * reward event may follow the close. A new request first settles the earlier one.
 */
#include "services_ads/ads/vx_reward_ad.h"

#include "services/core/vx_sdk_manager.h"
#include "services_ads/ads/vx_ads_manager.h"
#include "services_ads/ads/vx_h5_ad.h"
#include "services_ads/ads/vx_interstitial_ad.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;
using namespace platform;

namespace {

/// Some networks report the reward just after the close.
constexpr float rewardDelaySeconds = 0.25f;

VxAdsManager& Ads() {
    return VxAdsManager::Instance();
}

const char* NotReadyText() {
    return VxTools::IsChinese() ? "广告还没准备好，请稍后再试" : "The ad is not ready yet. Please try again later.";
}

}  // namespace

void VxRewardAd::SetRewardCallback() {
    sources.WatchUnits([this] { LoadRewardedAd(); });
    FullScreenUnits& units = sources.Units();
    units.displayed.Add(this, [this](const AdLoadInfo& info) { OnShown(mRVPos, AdSummary::Of(info)); });
    // Only marks the reward as earned. The action runs after the close, in OnReward.
    units.rewardReceived.Add(this, [this](const AdLoadInfo&) { mIsReward = true; });
    units.displayFailed.Add(this, [this](const AdErrorInfo& error, const AdLoadInfo&) {
        OnShowFailed("max error", fmt::format("msg:{} code:{} mediaMsg:{} mediaCode:{}", error.message,
                                              EnumName(error.code), error.networkErrorMessage, error.networkErrorCode));
        LoadRewardedAd();
    });
    units.hidden.Add(this, [this](const AdLoadInfo&) {
        OnClosed();
        LoadRewardedAd();
        Analytics().InitAdjust();
    });
}

void VxRewardAd::LoadTopOnRewardAd() {
    if (!sources.AddPlacement()) return;
    AutoPlacements& placements = sources.Placements();
    placements.shown.Add(this, [this](const PlacementInfo& info) { OnShown(mRVPos, AdSummary::Of(info)); });
    placements.rewarded.Add(this, [this](const PlacementInfo&) { mIsReward = true; });
    placements.showFailed.Add(this, [this](const PlacementError& error) {
        OnShowFailed("topon error", fmt::format("msg:{} code:{}", error.message, error.code));
    });
    // Revenue of this network is reported at the close here, whereas the interstitial reports it
    // when shown. Adding it to the shown handler as well would count it twice.
    placements.closed.Add(this, [this](const PlacementInfo& info) {
        OnClosed();
        Analytics().InitAdjust();
        Analytics().TrackTopOnRevenueEvent(info);
    });
}

void VxRewardAd::LoadRewardedAd() {
    // Only logged; the load goes on, since review mode uses an ID of its own.
    if (Config().RewardAdUnitID.empty()) VxDebugger::LogError("Please fill rv ad unitid");
    if (!Ads().IsReviewModel()) return sources.LoadUnits();
    if (!Config().ReviewRewardUnitID.empty()) sources.Units().Load(Config().ReviewRewardUnitID);
    sources.ReportLoadStart();
}

bool VxRewardAd::IsRewardedAdReady() {
    return Ads().IsReviewModel() ? sources.Units().IsReady(Config().ReviewRewardUnitID) : sources.IsReady();
}

void VxRewardAd::ShowRewardedAd(std::string position, std::function<void(bool)> rewardCallback, Action showFailCallback,
                                bool useSDKToast, std::string toastContent) {
    // Must come before the members are overwritten, as it answers or sets aside the actions still
    // held in them.
    EndEarlierRequest();
    mRVPos = std::move(position);
    m_rewardCallback = std::move(rewardCallback);
    m_showFailCallback = std::move(showFailCallback);
    m_useSDKToast = useSDKToast;
    mSdkToastContent = std::move(toastContent);

    Analytics().LogRewardBtnClick(mRVPos);
    Analytics().TrackEvent(Names::VX_RV_AchieveShow_Match, Names::VX_Position, mRVPos);
    if (!IsRewardedAdReady()) return StartWaiting();
    Ads().PauseGame();
    CheckRevenueShowReward();
}

void VxRewardAd::EndEarlierRequest() {
    // The earlier ad has closed and only its delay is running, so its reward is paid now.
    if (rewardDelay.IsAlive()) OnReward();
    if (waitingLoop.IsAlive()) {
        StopWaiting();
        InvokeOnce(m_showFailCallback);
    }
    // An ad that is still on the screen keeps its request: this one's show will fail, and must not cost that reward.
    if (std::exchange(isShowing, false) && !dueReward) dueReward = std::exchange(m_rewardCallback, nullptr);
}

void VxRewardAd::CheckRevenueShowReward() {
    // While an earlier ad's reward is due, the mark belongs to that ad and must survive this show.
    if (!dueReward) mIsReward = false;
    if (Ads().IsReviewModel()) {
        // Set before Show, because OnShowFailed answers the request only while this is true.
        isShowing = true;
        return sources.Units().Show(Config().ReviewRewardUnitID);
    }

    const VxRevenueAdsType source = sources.Choose();
    if (source == VxRevenueAdsType::Null) return DoFailCallback();
    // The actions go to the one source that shows, so that no other's late reply can answer the request.
    isShowing = source != VxRevenueAdsType::H5;
    if (!isShowing) {
        VxH5Ad::Instance().SetRewardActions(std::exchange(m_rewardCallback, nullptr),
                                            std::exchange(m_showFailCallback, nullptr));
    }
    sources.Show(source, mRVPos);
}

void VxRewardAd::DoFailCallback() {
    Ads().ResumeGame();
    InvokeOnce(m_showFailCallback);
    LoadRewardedAd();
}

void VxRewardAd::StartWaiting() {
    // The failure of the earlier request may have made a request of its own.
    if (waitingLoop.IsAlive()) StopWaiting();
    const int seconds =
        std::max(0, Analytics().GetRemoteConfigInt(Names::VX_ADLoading_Time, Names::VX_ADLoading_Time_Default));
    // The extra one allows for the check made at once. With 5 seconds the limit is 6: checks 1 to
    // 5 may keep waiting, and the sixth, 5 seconds after the start, gives up. With 0 the limit is
    // 1, so the first check already decides and no loading view appears.
    m_loadingTime = SaturatingAdd(seconds, 1);
    if (seconds != 0) VxSDKManager::Instance().ShowRewardLoadingView(seconds);
    waitingLoop = Every(1, 1, [this] { CheckRvIvStatus(); });
    // The loop must exist by now, as this check may end the wait and StopWaiting cancels it
    // through the pointer.
    CheckRvIvStatus();
}

bool VxRewardAd::IsFillOn() {
    return Analytics().GetRemoteConfigStr(Names::VX_IV_Fill, Names::VX_IV_Fill_DefaultValue) == "1";
}

void VxRewardAd::CheckRvIvStatus() {
    // Read once for both uses below, since each read is reported.
    const bool fill = IsFillOn();
    ++m_cycleCount;
    if (IsRewardedAdReady()) {
        // Stopped before the show, or the next tick would start another one.
        StopWaiting();
        CheckRevenueShowReward();
    } else if (fill && VxInterstitialAd::Instance().IsInterstitialReady()) {
        ShowFill();
    } else if (m_cycleCount < m_loadingTime) {
        LoadRewardedAd();
        if (fill) VxInterstitialAd::Instance().LoadInterstitial();
    } else {
        GiveUp();
    }
}

void VxRewardAd::StopWaiting() {
    VxSDKManager::Instance().HideRewardLoadingView();
    waitingLoop->Cancel();
    m_cycleCount = 0;
}

void VxRewardAd::ShowFill() {
    // Set before the show, which may fail at once. EndUnshown then looks at this flag to find that
    // the rewarded request is the one to answer. The pacing rules are not consulted for a fill.
    m_sendReward = true;
    StopWaiting();
    Analytics().TrackEvent(Names::VX_IV_AchieveShow, Names::VX_Position, FillPosition());
    VxInterstitialAd::Instance().CheckRevenueShowInter();
}

void VxRewardAd::EndFill(bool wasShown) {
    // Cleared before the action, which may make a new request. A fill that was shown always earns
    // the reward.
    m_sendReward = false;
    if (wasShown) return InvokeOnce(m_rewardCallback, true);
    InvokeOnce(m_showFailCallback);
}

void VxRewardAd::GiveUp() {
    StopWaiting();
    // Comes before the fail action, which may start a new request and replace the toast's text.
    if (m_useSDKToast) VxSDKManager::Instance().ShowToast(mSdkToastContent.empty() ? NotReadyText() : mSdkToastContent);
    InvokeOnce(m_showFailCallback);
    Analytics().TrackEvent(Names::VX_RV_ShowFail_Not_Ready);
}

void VxRewardAd::OnShown(const std::string& position, const AdSummary& ad) {
    // The count is kept in memory only, so it starts from 0 in each run.
    sources.ReportShow(position, ad, [this] { Analytics().ADJRVShowTimeEvent(++mShowVideoTimes); });
}

void VxRewardAd::OnShowFailed(const char* errorName, const std::string& error) {
    Ads().ResumeGame();
    Analytics().TrackEvent(Names::VX_RV_ShowFail, errorName, error);
    // If an H5 ad holds the request, the flag is false and a stray failure answers nobody. A
    // reward already due to an earlier ad is left alone.
    if (std::exchange(isShowing, false)) InvokeOnce(m_showFailCallback);
}

void VxRewardAd::OnClosed() {
    Ads().ResumeGame();
    // If a new request came while ad A was showing, A's action is already in dueReward. When that
    // request's show has failed the flag is false, so A's close keeps the action and pays it.
    if (std::exchange(isShowing, false)) dueReward = std::exchange(m_rewardCallback, nullptr);
    // A repeating call, as that can be cancelled: a new request does not wait for it.
    if (dueReward && !rewardDelay.IsAlive()) rewardDelay = Every(rewardDelaySeconds, 0, [this] { OnReward(); });
    ResetIvTime();
}

void VxRewardAd::OnReward() {
    // Cancelled first, as the call would repeat, and as a request made by the action would
    // otherwise find the delay still alive. The earned mark is read only now, so a reward event
    // that came during the delay counts.
    rewardDelay->Cancel();
    InvokeOnce(dueReward, std::exchange(mIsReward, false));
}

void VxRewardAd::ResetIvTime() {
    VxInterstitialAd::Instance().videoStartTime = RealTime();
}

}  // namespace ember
