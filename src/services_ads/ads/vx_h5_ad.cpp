/*
 * Connects H5 ads, which the native layer plays, to the rewarded and interstitial controllers.
 * Three native replies are registered by the `Set...Callback` methods and parsed here: plain
 * analytics events, interstitial events and rewarded events. For a rewarded ad, `SetRewardActions`
 * must come before `ShowH5Ads`, because the callbacks and flags it sets decide what a later close
 * or failure does.
 */
#include "services_ads/ads/vx_h5_ad.h"

#include "services/native/vx_native_callback.h"
#include "services/native/vx_native_interface.h"
#include "services_ads/ads/vx_ads_manager.h"
#include "services_ads/ads/vx_interstitial_ad.h"
#include "services_ads/ads/vx_reward_ad.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;

namespace {

AdSummary Summary(double revenue) {
    return {"H5Ads", "", revenue};
}

}  // namespace

void VxH5Ad::SetH5AdEventCallback() {
    VxNativeCallback::RegisterAction(VxInteractiveProtocol::RESP_H5AD_EVENT,
                                     [](const std::string& data) { Instance().OnH5AdEvent(data); });
}

void VxH5Ad::SetInterH5AdCallback() {
    VxNativeCallback::RegisterAction(VxInteractiveProtocol::RESP_INTER_AD_EVENT,
                                     [](const std::string& data) { Instance().OnInterH5AdCallback(data); });
}

void VxH5Ad::SetRewardH5AdCallback() {
    VxNativeCallback::RegisterAction(VxInteractiveProtocol::RESP_REWARD_AD_EVENT,
                                     [](const std::string& data) { Instance().OnRewardH5AdCallback(data); });
}

// Neither this nor the revenue takes an ad type, so both formats see the same answer.
bool VxH5Ad::H5AdsReady() {
    return VxNativeInterface::Instance().H5AdsReady();
}

double VxH5Ad::GetCurrentAdRevenue() {
    return VxNativeInterface::Instance().GetCurrentAdRevenue();
}

void VxH5Ad::SetRewardActions(std::function<void(bool)> onClose, Action onFail) {
    OnRewardAdCloseCallback = std::move(onClose);
    OnRewardPlayFailCallback = std::move(onFail);
    hasRewardRequest = true;
    // Clears a reward left by an earlier ad, which would otherwise count for this one.
    isReward = false;
}

void VxH5Ad::ShowH5Ads(const std::string& position, ADType type) {
    // Kept for the `ON_SHOW` reply, which brings the revenue but no position. Both formats share
    // the field, so a new show overwrites it.
    mAdPos = position;
    VxNativeInterface::Instance().ShowH5Ads(type);
}

void VxH5Ad::OnH5AdEvent(const std::string& data) {
    const std::string name = RspH5AdEvent::Parse(data).eventValue;
    if (!name.empty()) Analytics().TrackEvent(name);
}

void VxH5Ad::OnRewardH5AdCallback(const std::string& data) {
    const NativeCallback reply = NativeCallback::Parse(data);
    // Codes without a case, unknown numbers included, fall to `default` and are ignored.
    switch (static_cast<AdCallback>(reply.code)) {
        case AdCallback::ON_SHOW: OnRewardStartPlay(reply.revenue); break;
        // The reward is only noted here and handed over at the close: `ON_REWARD` then `ON_CLOSE`
        // gives `onClose(true)`, while `ON_CLOSE` alone gives `onClose(false)`.
        case AdCallback::ON_REWARD: isReward = true; break;
        case AdCallback::ON_CLOSE: OnRewardAdClose(std::exchange(isReward, false)); break;
        case AdCallback::ON_SHOW_FAIL:
            OnRewardPlayFail();
            isReward = false;
            break;
        default: break;
    }
}

void VxH5Ad::OnInterH5AdCallback(const std::string& data) {
    const NativeCallback reply = NativeCallback::Parse(data);
    switch (static_cast<AdCallback>(reply.code)) {
        case AdCallback::ON_SHOW: OnInterStartPlay(reply.revenue); break;
        case AdCallback::ON_CLOSE: OnInterAdClose(); break;
        case AdCallback::ON_SHOW_FAIL: OnInterPlayFail(); break;
        default: break;
    }
}

void VxH5Ad::OnRewardStartPlay(double revenue) {
    VxRewardAd::Instance().OnShown(mAdPos, Summary(revenue));
    Analytics().TrackH5RevenueEvent(revenue, "REWARDED");
}

void VxH5Ad::OnRewardAdClose(bool rewarded) {
    // The first close or failure uses up the request, so a repeated or unrequested reply does not
    // run the callbacks or resume the game again.
    if (!std::exchange(hasRewardRequest, false)) return;
    InvokeOnce(OnRewardAdCloseCallback, rewarded);
    VxAdsManager::Instance().ResumeGame();
    Analytics().InitAdjust();
    VxRewardAd::Instance().ResetIvTime();
}

void VxH5Ad::OnRewardPlayFail() {
    if (!std::exchange(hasRewardRequest, false)) return;
    InvokeOnce(OnRewardPlayFailCallback);
    VxAdsManager::Instance().ResumeGame();
    Analytics().TrackEvent(Names::VX_RV_ShowFail);
    Analytics().TrackEvent(Names::VX_RV_ShowFail_H5);
}

void VxH5Ad::OnInterStartPlay(double revenue) {
    VxInterstitialAd::Instance().OnShown(mAdPos, Summary(revenue));
    Analytics().TrackH5RevenueEvent(revenue, "INTER");
}

void VxH5Ad::OnInterAdClose() {
    InvokeOnce(OnInterAdCloseCallback);
}

void VxH5Ad::OnInterPlayFail() {
    // The close callback is taken away without being run, and `OnShowFailed` handles the failure
    // instead. If none is waiting, nothing happens.
    if (std::exchange(OnInterAdCloseCallback, nullptr)) VxInterstitialAd::Instance().OnShowFailed();
}

}  // namespace ember
