// The facade's forwards to the ads manager and the analytics hub.

#include "services/core/vx_sdk_manager.h"
#include "services_ads/ads/vx_ads_manager.h"
#include "services_ads/analytics/vx_analytics_manager.h"

namespace ember {

// This overload and the next differ only in how the position is named, by enum or by text. A new
// parameter has to be added to both, and to their defaults in the header.
void VxSDKManager::ShowRewardedAd(VxRVPositionName position, BoolCallback rewardCallback, Action showFailedCallback,
                                  bool useSDKToast, std::string toastContent) {
    // The callbacks arrive by value and are moved on, so they are spent after this call. An
    // omitted `showFailedCallback` goes on as an empty function.
    VxAdsManager::Instance().ShowRewardedAd(position, std::move(rewardCallback), std::move(showFailedCallback),
                                            useSDKToast, std::move(toastContent));
}

void VxSDKManager::ShowRewardedAd(std::string position, BoolCallback rewardCallback, Action showFailedCallback,
                                  bool useSDKToast, std::string toastContent) {
    VxAdsManager::Instance().ShowRewardedAd(std::move(position), std::move(rewardCallback),
                                            std::move(showFailedCallback), useSDKToast, std::move(toastContent));
}

// Takes no failure callback, unlike `ShowRewardedAd`. A caller that needs to know beforehand
// whether an ad can be shown asks `IsInterstitialReady`.
void VxSDKManager::ShowInterstitial(VxIVPositionName position, VxIVADType type, Action closeCallback) {
    VxAdsManager::Instance().ShowInterstitial(position, type, std::move(closeCallback));
}

void VxSDKManager::ShowInterstitial(std::string position, VxIVADType type, Action closeCallback) {
    VxAdsManager::Instance().ShowInterstitial(std::move(position), type, std::move(closeCallback));
}

bool VxSDKManager::IsInterstitialReady() {
    return VxAdsManager::Instance().IsInterstitialReady();
}

bool VxSDKManager::IsRewardedAdReady() {
    return VxAdsManager::Instance().IsRewardedAdReady();
}

bool VxSDKManager::IsRewardPending() {
    return VxAdsManager::Instance().IsRewardPending();
}

// Has a slightly different name in the ads manager, `IsNativeReady`.
bool VxSDKManager::IsNativeAdReady() {
    return VxAdsManager::Instance().IsNativeReady();
}

void VxSDKManager::ShowBanner(platform::BannerPosition position) {
    VxAdsManager::Instance().ShowBanner(position);
}

void VxSDKManager::HideBanner() {
    VxAdsManager::Instance().HideBanner();
}

void VxSDKManager::ShowNative(const Node& area, const View& camera, const std::string& position) {
    VxAdsManager::Instance().ShowNative(area, camera, position);
}

// Takes no position, so the caller cannot choose which native ad is removed.
void VxSDKManager::RemoveNative() {
    VxAdsManager::Instance().RemoveNative();
}

// The four `LogEvent` overloads take none, one, two or a whole set of parameters, and all end in
// `TrackEvent`. `routing` goes through unchanged and is `All` unless the caller narrows it.
void VxSDKManager::LogEvent(Text name, TrackEventPlatform routing) {
    VxAnalyticsManager::Instance().TrackEvent(name, routing);
}

void VxSDKManager::LogEvent(Text name, Text key, EventValue value, TrackEventPlatform routing) {
    VxAnalyticsManager::Instance().TrackEvent(name, key, std::move(value), routing);
}

// Each value belongs to the key just before it. Events with more than two parameters go through
// the `EventParams` overload.
void VxSDKManager::LogEvent(Text name, Text key1, EventValue value1, Text key2, EventValue value2,
                            TrackEventPlatform routing) {
    VxAnalyticsManager::Instance().TrackEvent(name, key1, std::move(value1), key2, std::move(value2), routing);
}

void VxSDKManager::LogEvent(Text name, const EventParams& params, TrackEventPlatform routing) {
    VxAnalyticsManager::Instance().TrackEvent(name, params, routing);
}

// Turns the number into text and calls the overload below, so numbered and named levels share one
// path: level 12 is logged as "12".
void VxSDKManager::LevelEnter(int level, const EventParams& extraInfos) {
    LevelEnter(ToText(level), extraInfos);
}

void VxSDKManager::LevelEnter(Text level, const EventParams& extraInfos) {
    VxAnalyticsManager::Instance().LevelEnter(level, extraInfos);
}

// Converts the level just as `LevelEnter` does, so that the enter and end events of one level
// carry the same text. Changing one conversion alone would make them differ.
void VxSDKManager::LevelEnd(int level, StageResult result, const EventParams& extraInfos) {
    LevelEnd(ToText(level), result, extraInfos);
}

void VxSDKManager::LevelEnd(Text level, StageResult result, const EventParams& extraInfos) {
    VxAnalyticsManager::Instance().LevelEnd(level, result, extraInfos);
}

// Accepts only the enum, so a position that is known only by its text cannot be logged here.
void VxSDKManager::LogRewardBtnShow(VxRVPositionName position) {
    VxAnalyticsManager::Instance().LogRewardBtnShow(position);
}

void VxSDKManager::SetSuperProperties(const EventParams& properties) {
    VxAnalyticsManager::Instance().SetSuperProperties(properties);
}

// `userSetOnce` is false unless the caller asks for it, and it applies to the whole set.
// Properties that need different treatment take separate calls.
void VxSDKManager::SetUserProperties(const EventParams& properties, bool userSetOnce) {
    VxAnalyticsManager::Instance().SetUserProperties(properties, userSetOnce);
}

// Sets both managers together, so that the logs of ads and analytics are not switched apart from
// each other.
void VxSDKManager::SetLogEnable(bool enable) {
    VxAdsManager::Instance().SetLogEnable(enable);
    VxAnalyticsManager::Instance().SetLogEnable(enable);
}

// Uses the same lookup as `VxOtherConfigs::IsDebugLog`. The caller supplies the default, so two
// callers that ask for one key should agree on it.
std::string VxSDKManager::GetRemoteConfigStr(Text key, Text defaultValue) {
    return VxAnalyticsManager::Instance().GetRemoteConfigStr(key, defaultValue);
}

int VxSDKManager::GetRemoteConfigInt(Text key, int defaultValue) {
    return VxAnalyticsManager::Instance().GetRemoteConfigInt(key, defaultValue);
}

bool VxSDKManager::GetRemoteConfigBool(Text key, bool defaultValue) {
    return VxAnalyticsManager::Instance().GetRemoteConfigBool(key, defaultValue);
}

}  // namespace ember
