/*
 * Starts the two ad networks, answers whether ads may be shown, and passes each operation on to
 * the singleton of its format. `InitializeSdk` registers the callbacks and starts the mediation
 * service, whose `initialized` event sets off the first loads. `InitTopOn` brings in the second
 * network separately, since its switch comes from the remote configuration. The formats call back
 * into this class for `IsAllowed`, `UseTopon` and the pause and resume of the game, so these rules
 * are kept in one place.
 */
#include "services_ads/ads/vx_ads_manager.h"

#include "services/core/vx_sdk_manager.h"
#include "services_ads/ads/vx_banner_ad.h"
#include "services_ads/ads/vx_h5_ad.h"
#include "services_ads/ads/vx_interstitial_ad.h"
#include "services_ads/ads/vx_native_ad.h"
#include "services_ads/ads/vx_reward_ad.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;
using platform::AdMediation;

void VxAdsManager::InitializeSdk() {
    if (m_isInitialized) return;
    AdMediation& mediation = App<AdMediation>();
    mediation.SetCreativeDebuggerEnabled(false);

    // The callbacks and the `initialized` handler are registered before `Start`, so that an event
    // sent during start-up finds its handler.
    VxRewardAd::Instance().SetRewardCallback();
    VxBannerAd::Instance().SetBannerCallback();
    VxNativeAd::Instance().SetNativeCallback();
    VxInterstitialAd::Instance().SetInterstitialCallback();
    VxH5Ad::Instance().SetH5AdEventCallback();
    VxH5Ad::Instance().SetInterH5AdCallback();
    VxH5Ad::Instance().SetRewardH5AdCallback();
    mediation.initialized.Add(this, [this] { StartRoutine(LoadOneByOne()); });

    if (IsReviewModel()) mediation.SetAgeRestrictedUser(true);
    mediation.Start(Config().ApplovinKey);
    // This means that the start was requested, not that it has finished; it keeps a second call
    // from registering everything again.
    m_isInitialized = true;
}

Routine VxAdsManager::LoadOneByOne() {
    LoadRewardedAd();
    co_await Seconds(0.12f);
    LoadInterstitial();
    co_await Seconds(0.25f);
    LoadBanner();
    co_await Seconds(0.5f);
    LoadNative();
}

void VxAdsManager::InitTopOn() {
    // When the switch is off the flag stays false, so a later call can still start the network.
    if (!UseTopon() || m_isInitTopOn) return;
    auto& network = App<platform::SecondAdNetwork>();
    network.SetDebugLogging(VxOtherConfigs::IsDebugLog());
    network.Start(Config().TopOnAppID, Config().TopOnAppKey);
    // Set before the two loads below, because `FullScreenSources::AddPlacement` refuses to work
    // while `IsTopOnStarted` is false.
    m_isInitTopOn = true;
    Debug("初始化topon");
    VxRewardAd::Instance().LoadTopOnRewardAd();
    VxInterstitialAd::Instance().LoadTopOnInterAd();
}

// This reaches the mediation service only; the second network takes its logging setting in
// `InitTopOn`.
void VxAdsManager::SetLogEnable(bool enable) {
    App<AdMediation>().SetVerboseLogging(enable);
}

// `Online` is the fallback handed to the remote configuration. Only the exact name `Review` turns
// review mode on, so renaming that enumerator would change the value the switch has to carry.
bool VxAdsManager::IsReviewModel() {
    const auto readMode = [] {
        return Analytics().GetRemoteConfigStr(Names::VX_MODE_SWITCH_KEY, EnumName(VxArraignmentModeType::Online));
    };
    // Each read is an analytics event, and those who count them expect two for each test.
    Debug("reviewModel：{}", readMode());
    return readMode() == EnumName(VxArraignmentModeType::Review);
}

bool VxAdsManager::UseTopon() {
    const std::string bidding =
        Analytics().GetRemoteConfigStr(Names::VX_BIDDING_SWITCH, Names::VX_BIDDING_SWITCH_DEFAULT);
    // The value "1" alone is not enough: with an empty app id or key the answer is still false.
    const bool use = bidding == "1" && !Config().TopOnAppID.empty() && !Config().TopOnAppKey.empty();
    // Only the lengths of the id and key are logged, which is enough to spot an empty one.
    Debug("topon switch:{} id length:{} key length:{}", bidding, Config().TopOnAppID.size(),
          Config().TopOnAppKey.size());
    Debug("topon {}", use);
    return use;
}

bool VxAdsManager::IsAdUnitEmpty(std::string_view unitId, ADType type) {
    if (unitId.empty()) VxDebugger::LogError(fmt::format("请填写{}广告位ID", EnumName(type)));
    return unitId.empty();
}

bool VxAdsManager::IsAllowed(std::string_view unitId, ADType type) {
    // The order decides what is logged: in review mode a missing unit is not reported, while
    // outside it the error appears even for a player who has had ads removed.
    return !IsReviewModel() && !IsAdUnitEmpty(unitId, type) && !VxTools::IsRemoveAds();
}

// Each call needs a matching `ResumeGame` when the ad closes or fails, or the host goes on
// believing that the game has no focus.
void VxAdsManager::PauseGame() {
    Invoke(VxSDKManager::Instance().SetGameFocusListener, false);
}

void VxAdsManager::ResumeGame() {
    Invoke(VxSDKManager::Instance().SetGameFocusListener, true);
}

void VxAdsManager::LoadRewardedAd() {
    VxRewardAd::Instance().LoadRewardedAd();
}

bool VxAdsManager::IsRewardPending() {
    return VxRewardAd::Instance().IsRewardPending();
}

bool VxAdsManager::IsRewardedAdReady() {
    return VxRewardAd::Instance().IsRewardedAdReady();
}

// The enumerator's name becomes the position text, so renaming one changes the position passed on
// with the show.
void VxAdsManager::ShowRewardedAd(VxRVPositionName position, std::function<void(bool)> rewardCallback,
                                  Action showFailedCallback, bool useSDKToast, std::string toastContent) {
    ShowRewardedAd(std::string(EnumName(position)), std::move(rewardCallback), std::move(showFailedCallback),
                   useSDKToast, std::move(toastContent));
}

void VxAdsManager::ShowRewardedAd(std::string position, std::function<void(bool)> rewardCallback,
                                  Action showFailedCallback, bool useSDKToast, std::string toastContent) {
    VxRewardAd::Instance().ShowRewardedAd(std::move(position), std::move(rewardCallback), std::move(showFailedCallback),
                                          useSDKToast, std::move(toastContent));
}

void VxAdsManager::LoadInterstitial() {
    VxInterstitialAd::Instance().LoadInterstitial();
}

bool VxAdsManager::IsInterstitialReady() {
    return VxInterstitialAd::Instance().IsInterstitialReady();
}

// `VxIVPositionName` has no enumerators to name, so its number is used: a value of 3 becomes "3".
void VxAdsManager::ShowInterstitial(VxIVPositionName position, VxIVADType type, Action closeCallback) {
    ShowInterstitial(ToText(static_cast<int>(position)), type, std::move(closeCallback));
}

void VxAdsManager::ShowInterstitial(std::string position, VxIVADType type, Action closeCallback) {
    VxInterstitialAd::Instance().ShowInterstitial(std::move(position), type, std::move(closeCallback));
}

void VxAdsManager::LoadBanner() {
    VxBannerAd::Instance().LoadBanner();
}

void VxAdsManager::ShowBanner(platform::BannerPosition position) {
    VxBannerAd::Instance().ShowBanner(position);
}

void VxAdsManager::HideBanner() {
    VxBannerAd::Instance().HideBanner();
}

void VxAdsManager::LoadNative() {
    VxNativeAd::Instance().LoadNative();
}

bool VxAdsManager::IsNativeReady() {
    return VxNativeAd::Instance().IsNativeReady();
}

void VxAdsManager::RemoveNative() {
    VxNativeAd::Instance().RemoveNative();
}

void VxAdsManager::ShowNative(const Node& area, const View& camera, const std::string& position) {
    VxNativeAd::Instance().ShowNative(area, camera, position);
}

}  // namespace ember
