#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "services/core/vx_singleton.h"
#include "services_ads/ads/ad_types.h"
#include "services_ads/analytics/analytics_types.h"

namespace ember {

namespace platform {
struct AdLoadInfo;
struct PlacementInfo;
struct PushMessage;
}  // namespace platform
struct NativeCallback;
struct RspGaid;

/// The analytics hub: every event, property, revenue report and remote value of the package passes through it.
class VxAnalyticsManager : public VxSingleton<VxAnalyticsManager> {
public:
    using Text = std::string_view;

    /// Run once, when product analytics has started.
    Action mPurchaseInit;

    /// Starts remote configuration, the device id, product analytics and the social SDK, once.
    void InitializeSdk();
    void OnFocusChanged(bool hasFocus) override;

    // Events. They get the common attributes, and blanks in their names become "_".

    void TrackEvent(Text name, TrackEventPlatform routing = TrackEventPlatform::All);
    void TrackEvent(Text name, const EventParams& params, TrackEventPlatform routing = TrackEventPlatform::All);
    void TrackEvent(Text name, Text key, EventValue value, TrackEventPlatform routing = TrackEventPlatform::All);
    void TrackEvent(Text name, Text key1, EventValue value1, Text key2, EventValue value2,
                    TrackEventPlatform routing = TrackEventPlatform::All);
    /// To mobile analytics, as texts. Until remote configuration is active, the first event of each name is cached.
    void LogEvent(Text name, const EventParams& params);
    /// To product analytics.
    void Track(Text name, const EventParams& params);

    // These go straight to their service, just as they are.

    void LogEvent(Text name);
    void LogEvent(Text name, Text key, EventValue value);
    void LogEventDirect(Text name, const EventParams& params);
    void Track(Text name);

    /// Fixed at the run's first event.
    const EventParams& GetCommonAttribute();
    /// UTC calendar days since the install day.
    static int GetIntervalDays();
    /// "Y" from the `n`th day on, the install day being the first; else "N".
    static std::string GetAttributeDayValue(int n);
    static std::string ConvertDictionaryToString(const EventParams& params);

    // Product analytics.

    void SetSuperProperties(const EventParams& properties);
    void SetUserProperties(const EventParams& properties, bool userSetOnce = false);
    void UserSetOnce(const EventParams& properties);
    void SetUserId(Text userId);
    void SetLogEnable(bool enable);

    // Remote configuration. The default holds until this run's fetch is active, and for an empty or malformed value.

    std::string GetRemoteConfigStr(Text key, Text defaultValue);
    int GetRemoteConfigInt(Text key, int defaultValue);
    bool GetRemoteConfigBool(Text key, bool defaultValue);

    // Ad revenue.

    std::string GetRevenueTrackSource(VxRevenueTrackType kind);
    void TrackRevenueEvent(const platform::AdLoadInfo& info);
    void TrackTopOnRevenueEvent(const platform::PlacementInfo& info);
    void TrackH5RevenueEvent(double revenue, Text adFormat);
    void TrackRevenueEventAndroid(const NativeCallback& reply);

    // Attribution.

    void InitAdjust();
    void ADJTrackEvent(Text token, VxAdjustEvent event);
    /// Sends `RV_Show_Time`, once an install, when a run's rewarded shows reach the remote threshold.
    void ADJRVShowTimeEvent(int showCount);

    // Ready-made reports.

    void LevelEnter(Text level, const EventParams& extraInfos = {});
    void LevelEnd(Text level, StageResult result, const EventParams& extraInfos = {});
    void LogRewardBtnShow(VxRVPositionName position);
    void LogRewardBtnShow(Text position);
    void LogRewardBtnClick(Text position);
    void IAPBtnShow(Text productName, Text productID, Text currency, Text price);
    void IAPBtnClick(Text eventName, Text productName, Text productID, Text currency, Text price, Text gameExtra);
    void IAPClientFinish(Text productName, Text productID, Text orderID, Text currency, Text price, Text gameExtra,
                         Text productType);
    void IAPSuccess(Text productName, Text productID, Text orderID, Text currency, Text price, Text gameExtra,
                    Text productType, Text environment);
    void IAPFail(Text productName, Text productID, Text orderID, Text currency, Text price, Text gameExtra,
                 Text failReason);
    void FirstPurchase();
    void FB_TrackEvent(Text packageName, Text priceCurrency, Text priceAmount);

private:
    struct CachedEvent {
        std::string name;
        EventParams params;
    };

    void InitFirebase();
    void FetchDataAsync();
    void FetchComplete(bool completed);
    void OnActivated();
    /// The service's value, unreported; empty before activation.
    std::string RemoteText(Text key) const;
    /// The same, reported to the debug overlay and, if `sendsEvent`, to mobile analytics.
    std::string ReadRemote(Text key, Text defaultText, bool sendsEvent);

    void StartLogCacheEvent();
    void LogFirebaseCacheEvent();
    /// Writes a debug line when they are missing.
    static bool HasProductAnalyticsIds();

    void PrepareDeviceID();
    void GotDeviceIDCallback(const RspGaid& reply);
    void InitTD();
    void SetInnerUserRegisterTimeProperties();
    void SetInnerPublicProperties();
    void SetNewDeviceEvent();
    void InitFacebook();
    void SetFirebaseCloudMessaging();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::PushMessage& message);

    bool m_isInitialized = false;
    bool mFirebaeActivate = false;
    std::deque<CachedEvent> m_firebaseCache;
    EventParams commonAttributeDic;
    Ref<RepeatingCall> cacheFlush;
};

}  // namespace ember
