// The hub's start-up of the device id, product analytics, the social SDK and push messaging.

#include "platform/analytics/product_analytics.h"
#include "platform/analytics/push_messaging.h"
#include "platform/analytics/social_sdk.h"
#include "services/account/vx_account_manager.h"
#include "services/core/vx_sdk_manager.h"
#include "services/native/vx_native_callback.h"
#include "services/native/vx_native_interface.h"
#include "services_ads/attribution/saved_attribution.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;
using platform::ProductAnalytics;
using platform::SocialSdk;

namespace {

// Shared with the account manager, so both use the same saved id.
constexpr auto deviceIdKey = VxAccountManager::staticSaveKey_DeviceID;

#ifdef NDEBUG
constexpr bool isDebugBuild = false;
#else
constexpr bool isDebugBuild = true;
#endif

// On the install day this gives "Y" and "0"; three days later, "N" and "3". The day goes out as
// text, not as a number.
EventParams DayProperties() {
    const int days = VxAnalyticsManager::GetIntervalDays();
    return {{"is_new", days == 0 ? "Y" : "N"}, {"login_day", ToText(days)}};
}

EventParams PlatformProperties() {
    return {{"platform", "android"}, {"platform_os", "android"}, {"platform_channel", "gp"}};
}

// The order decides who wins. The day values and `pay_times` stay ahead of attribution entries
// with the same key, and those stay ahead of the platform's; `device_id` is set last, over
// anything before it. It is empty if the id has not arrived yet.
EventParams AutoEventProperties() {
    EventParams properties = DayProperties();
    properties.Set("pay_times", VxTools::GetPlayerPrefsInt(payTimesKey, 0));
    properties.AddMissing(AttributionProperties(LoadAttribution()));
    properties.AddMissing(PlatformProperties());
    properties.Set("device_id", VxTools::GetPlayerPrefsString(deviceIdKey, ""));
    return properties;
}

/// The library calls this when its start is over, whether or not it succeeded.
void OnSocialSdkReady() {
    SocialSdk& social = App<SocialSdk>();
    // After a failed start nothing is switched on; the next gain of focus tries again through
    // InitFacebook.
    if (!social.IsInitialized()) return;
    social.ActivateApp();
    social.SetAdvertiserIdCollection(true);
    social.SetAdvertiserTracking(true);
    social.SetAutoLogAppEvents(true);
    Debug("Facebook active");
}

}  // namespace

// The flag tells that the steps were started, not that they succeeded: the remote fetch and the
// device id may still be on their way. Later calls return at once either way.
void VxAnalyticsManager::InitializeSdk() {
    if (m_isInitialized) return;
    InitFirebase();
    PrepareDeviceID();
    InitTD();
    InitFacebook();
    m_isInitialized = true;
}

void VxAnalyticsManager::OnFocusChanged(bool hasFocus) {
    // Before InitializeSdk has run to its end, a gain of focus does nothing, so the social SDK is
    // not started ahead of the rest.
    if (hasFocus && m_isInitialized) InitFacebook();
}

void VxAnalyticsManager::PrepareDeviceID() {
    const std::string stored = VxTools::GetPlayerPrefsString(deviceIdKey, "");
    if (!stored.empty()) return SetSuperProperties({{"device_id", stored}});
    // The callback is registered before the request, so that even an immediate reply finds it.
    VxNativeCallback::AwaitDeviceID([](const RspGaid& reply) { Instance().GotDeviceIDCallback(reply); });
    VxNativeInterface::Instance().GetDeviceID();
}

void VxAnalyticsManager::GotDeviceIDCallback(const RspGaid& reply) {
    const std::string deviceId = reply.GetDeviceId();
    // Saved so that later runs take the short way in PrepareDeviceID. An empty id counts there as
    // none, and the next run asks again.
    VxTools::SavePlayerPrefsString(deviceIdKey, deviceId);
    SetSuperProperties({{"device_id", deviceId}});
}

// Without the ids nothing below runs, and that includes `mPurchaseInit`: whoever waits for it is
// not called.
void VxAnalyticsManager::InitTD() {
    if (!HasProductAnalyticsIds()) return;
    ProductAnalytics& service = App<ProductAnalytics>();
    service.Start(Config().TDAppID, Config().TDServerURL, isDebugBuild);
    service.EnableAutoTrack(ProductAnalytics::AppStart | ProductAnalytics::AppEnd | ProductAnalytics::AppInstall,
                            AutoEventProperties());
    SetInnerUserRegisterTimeProperties();
    SetInnerPublicProperties();
    SetNewDeviceEvent();
    // Comes last, so the purchase code starts when the user and super properties are already set.
    InvokeOnce(mPurchaseInit);
}

// Runs at every start of product analytics; only the set-once property keeps the values of the
// first.
void VxAnalyticsManager::SetInnerUserRegisterTimeProperties() {
    UserSetOnce({{"register_time", App<Clock>().Now()}, {"register_timestamp", App<Clock>().UnixSeconds()}});
}

void VxAnalyticsManager::SetInnerPublicProperties() {
    EventParams properties = DayProperties();
    properties.SetAll(PlatformProperties());
    SetSuperProperties(properties);
}

// No earlier run is remembered here, so keeping this to one event rests on `TrackFirst`.
void VxAnalyticsManager::SetNewDeviceEvent() {
    App<ProductAnalytics>().TrackFirst("new_device", {{"status", 1}});
}

// Called at start-up and at each gain of focus. Without an app id or client token it only logs;
// once the library is initialized it reports the activation; otherwise it starts the library, and
// OnSocialSdkReady does the rest.
void VxAnalyticsManager::InitFacebook() {
    SocialSdk& social = App<SocialSdk>();
    if (social.AppId().empty() || social.ClientToken().empty()) return Debug("FB AppId 或者ClientToken 为空");
    if (social.IsInitialized()) return social.ActivateApp();
    social.Init(OnSocialSdkReady);
}

// Both handlers are added before listening begins, so that no token or message comes in unheard.
// As OnActivated makes the call, push messaging waits for a successful remote fetch.
void VxAnalyticsManager::SetFirebaseCloudMessaging() {
    auto& push = App<platform::PushMessaging>();
    push.tokenReceived.Add(this, [this](const std::string& token) { OnTokenReceived(token); });
    push.messageReceived.Add(this, [this](const platform::PushMessage& message) { OnMessageReceived(message); });
    push.Listen();
}

void VxAnalyticsManager::OnTokenReceived(const std::string& token) {
    Invoke(VxSDKManager::Instance().OnNotificationTokenReceived, token);
}

void VxAnalyticsManager::OnMessageReceived(const platform::PushMessage& message) {
    Debug("Received a new message from: {} messageid:{}", message.from, message.messageId);
    // A message without data is logged but not passed on; the host gets only the data, not the
    // sender or the message id.
    if (message.data.empty()) return;
    for (const auto& [key, value] : message.data) Debug("Received key:{} value:{}", key, value);
    Invoke(VxSDKManager::Instance().OnNotificationOnMessageReceived, message.data);
}

}  // namespace ember
