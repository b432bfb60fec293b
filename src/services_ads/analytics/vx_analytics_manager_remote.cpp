// The hub's remote configuration: the fetch chain and the three readers.

#include "engine/core/strings.h"
#include "platform/analytics/remote_config.h"
#include "services/core/ascii.h"
#include "services/core/vx_sdk_manager.h"
#include "services/debug/vx_debug_menu.h"
#include "services_ads/ads/vx_ads_manager.h"
#include "services_ads/json_values.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;
using platform::RemoteConfig;

namespace {

// Both ways of failing, the dependency check and the fetch, report false here; true is sent from
// OnActivated alone.
void TellHost(bool success) {
    Invoke(VxSDKManager::Instance().SetFirebaseFetchDataAsyncSuccess, success);
}

}  // namespace

// The chain runs through callbacks: check, fetch, activation, OnActivated. If the check or the
// fetch fails, the flag that opens remote values is not set here, so the readers go on giving
// their defaults.
void VxAnalyticsManager::InitFirebase() {
    App<RemoteConfig>().CheckAndFixDependencies([](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available) return Instance().FetchDataAsync();
        TellHost(false);
        VxDebugger::LogError(fmt::format("Could not resolve all Firebase dependencies: {}", EnumName(status)));
    });
}

void VxAnalyticsManager::FetchDataAsync() {
    App<RemoteConfig>().Fetch(0, [](bool completed) { Instance().FetchComplete(completed); });
}

void VxAnalyticsManager::FetchComplete(bool completed) {
    const platform::FetchStatus status = App<RemoteConfig>().LastFetchStatus();
    if (completed && status == platform::FetchStatus::Success) {
        return App<RemoteConfig>().Activate([] { Instance().OnActivated(); });
    }
    VxDebugger::LogError(completed
                             ? fmt::format("FetchComplete was unsuccessful\nLastFetchStatus: {}", EnumName(status))
                             : "Retrieval hasn't finished.");
    TellHost(false);
}

void VxAnalyticsManager::OnActivated() {
    // Set first because RemoteText gives an empty text until then. Any remote value that the steps
    // below ask for would otherwise come out as its default.
    mFirebaeActivate = true;
    StartLogCacheEvent();
    Debug("firebase Remote data loaded and ready for use. Last fetch time {}.",
          EventValue(LocalTime::FromUnix(App<RemoteConfig>().LastFetchTime())).Text());
    Debug("firebase fetch success init adjust");
    TellHost(true);
    VxAdsManager::Instance().InitTopOn();
    InitAdjust();
    SetFirebaseCloudMessaging();
}

std::string VxAnalyticsManager::RemoteText(Text key) const {
    return mFirebaeActivate ? App<RemoteConfig>().GetValue(key) : "";
}

// Gives back the raw text, empty if there is none, and leaves the default to the caller. For key
// "K" and value "5" it sends the event "K_5" and shows "5 ; true"; with no value and default "3"
// it sends nothing and shows "3 ; false".
std::string VxAnalyticsManager::ReadRemote(Text key, Text defaultText, bool sendsEvent) {
    std::string value = RemoteText(key);
    if (!value.empty() && sendsEvent) TrackEvent(fmt::format("{}_{}", key, value), TrackEventPlatform::Firebase);
    VxDebugMenu::Instance().OnlineDic.Set(key,
                                          fmt::format("{} ; {}", value.empty() ? defaultText : value, !value.empty()));
    return value;
}

std::string VxAnalyticsManager::GetRemoteConfigStr(Text key, Text defaultValue) {
    // Every event reads the log switch, so reading that one must send none.
    const bool sendsEvent = key != Names::VX_INTER_RULES_Remote && key != Names::VX_ENABLE_LOG;
    const std::string value = ReadRemote(key, defaultValue, sendsEvent);
    return value.empty() ? std::string(defaultValue) : value;
}

// A value such as "abc" gives the default, yet the overlay still shows "abc ; true", since the
// text is reported before it is parsed.
int VxAnalyticsManager::GetRemoteConfigInt(Text key, int defaultValue) {
    return ParseInteger(ReadRemote(key, ToText(defaultValue), true)).value_or(defaultValue);
}

// Only the text opposite to the default changes the result. With default true, " FALSE " gives
// false but "0" still gives true; with default false, "1" still gives false.
bool VxAnalyticsManager::GetRemoteConfigBool(Text key, bool defaultValue) {
    const std::string value = ReadRemote(key, EventValue(defaultValue).Text(), true);
    return defaultValue ? !EqualsIgnoringCase(Trim(value), "false") : EqualsIgnoringCase(Trim(value), "true");
}

}  // namespace ember
