/*
 * Sends events to mobile analytics and product analytics, as the routing asks. TrackEvent replaces
 * blanks in the name and passes the event on to LogEvent and Track, which add the common
 * attributes. Until mobile analytics is active its events wait in a queue, which a timer later
 * empties one by one. The short overloads of LogEvent and Track go straight to the service,
 * without common attributes or queue. Product analytics is left alone unless both its IDs are
 * configured.
 */
#include "services_ads/analytics/vx_analytics_manager.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "platform/analytics/mobile_analytics.h"
#include "platform/analytics/product_analytics.h"
#include "services/core/vx_time_tools.h"
#include "services/native/vx_native_interface.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;
using platform::MobileAnalytics;
using platform::ProductAnalytics;

namespace {

constexpr float firstFlushDelay = 2;
constexpr float flushInterval = 5;
constexpr int flaggedDays[] = {2, 3, 7, 15, 30, 45, 60};

std::string WithoutBlanks(std::string_view name) {
    return Replace(name, " ", "_");
}

void SendAsTexts(std::string_view name, const EventParams& params) {
    // Mobile analytics gets each value of a tracked event as text, numbers included;
    // LogEventDirect passes the values unchanged.
    EventParams texts;
    for (const auto& [key, value] : params) texts.Set(key, value.Text());
    App<MobileAnalytics>().LogEvent(name, texts);
}

// The event's own values win: a common attribute is added only where the event has no such key.
// `params` is taken by value, so the caller's set is not altered.
EventParams Merged(EventParams params, const EventParams& commonAttributes) {
    params.AddMissing(commonAttributes);
    return params;
}

}  // namespace

void VxAnalyticsManager::TrackEvent(Text name, TrackEventPlatform routing) {
    TrackEvent(name, EventParams{}, routing);
}

void VxAnalyticsManager::TrackEvent(Text name, const EventParams& params, TrackEventPlatform routing) {
    const std::string eventName = WithoutBlanks(name);
    const bool toAll = routing == TrackEventPlatform::All;
    if (toAll || routing == TrackEventPlatform::Firebase) LogEvent(eventName, params);
    if (toAll || routing == TrackEventPlatform::TD) Track(eventName, params);
}

void VxAnalyticsManager::TrackEvent(Text name, Text key, EventValue value, TrackEventPlatform routing) {
    TrackEvent(name, EventParams{{std::string(key), std::move(value)}}, routing);
}

void VxAnalyticsManager::TrackEvent(Text name, Text key1, EventValue value1, Text key2, EventValue value2,
                                    TrackEventPlatform routing) {
    TrackEvent(name, EventParams{{std::string(key1), std::move(value1)}, {std::string(key2), std::move(value2)}},
               routing);
}

void VxAnalyticsManager::LogEvent(Text name, const EventParams& params) {
    Debug("Firebase trackEvent eventName:{} para:{}", name, ConvertDictionaryToString(params));
    // Merged before queueing, so a queued event carries its attributes with it and the flush adds
    // nothing.
    EventParams merged = Merged(params, GetCommonAttribute());
    if (mFirebaeActivate) {
        SendAsTexts(name, merged);
    } else if (std::ranges::find(m_firebaseCache, name, &CachedEvent::name) == m_firebaseCache.end()) {
        m_firebaseCache.push_back({std::string(name), std::move(merged)});
    }
}

void VxAnalyticsManager::Track(Text name, const EventParams& params) {
    Debug("TalkingData trackEvent eventName :{} para:{}", name, ConvertDictionaryToString(params));
    if (!HasProductAnalyticsIds()) return;
    // Track can be called directly, so it replaces blanks itself; for names from TrackEvent this
    // changes nothing.
    App<ProductAnalytics>().Track(WithoutBlanks(name), Merged(params, GetCommonAttribute()));
}

void VxAnalyticsManager::LogEvent(Text name) {
    LogEventDirect(name, {});
}

void VxAnalyticsManager::LogEvent(Text name, Text key, EventValue value) {
    LogEventDirect(name, {{std::string(key), std::move(value)}});
}

void VxAnalyticsManager::LogEventDirect(Text name, const EventParams& params) {
    App<MobileAnalytics>().LogEvent(name, params);
}

void VxAnalyticsManager::Track(Text name) {
    if (HasProductAnalyticsIds()) App<ProductAnalytics>().Track(name, {});
}

void VxAnalyticsManager::StartLogCacheEvent() {
    // Start this once mobile analytics is active, as the flush does not check mFirebaeActivate.
    cacheFlush = Every(firstFlushDelay, flushInterval, [this] { LogFirebaseCacheEvent(); });
}

void VxAnalyticsManager::LogFirebaseCacheEvent() {
    // Three queued events go out after 2, 7 and 12 seconds, and the tick at 17 finds the queue
    // empty and ends the timer. Whatever is queued after that stays until the flush is started
    // again.
    if (m_firebaseCache.empty()) return cacheFlush->Cancel();
    SendAsTexts(m_firebaseCache.front().name, m_firebaseCache.front().params);
    m_firebaseCache.pop_front();
}

const EventParams& VxAnalyticsManager::GetCommonAttribute() {
    // "is_new" doubles as the mark that the attributes exist. They are worked out once per run, so
    // a session that passes midnight keeps the values it began with.
    if (commonAttributeDic.Find("is_new")) return commonAttributeDic;

    // Set first, so that an event sent from within this method gets the set back at the check
    // above instead of building it again without end.
    commonAttributeDic.Set("is_new", GetIntervalDays() == 0 ? "Y" : "N");
    for (const int day : flaggedDays) commonAttributeDic.Set("D_" + ToText(day), GetAttributeDayValue(day));
    commonAttributeDic.Set("Group", RemoteText("AddGroup"));
    commonAttributeDic.Set("unity_sdk_version", VxNativeInterface::SDKVersion);
    // Reporting the read sends an event, which needs the attributes: so it comes when they are complete.
    GetRemoteConfigStr("AddGroup", "");
    return commonAttributeDic;
}

int VxAnalyticsManager::GetIntervalDays() {
    // Without a stored install time the count runs from timestamp 0, so such a player is not
    // marked as new.
    return VxTimeTools::GetDaysBetweenTimestamps(VxTools::GetPlayerPrefsInt(VxTools::installTimeKey, 0),
                                                 VxTimeTools::GetCurrentTimestamp());
}

std::string VxAnalyticsManager::GetAttributeDayValue(int n) {
    // The day of installation is day 1, and a flag stays "Y" once reached. Two days after it, D_2
    // and D_3 are "Y" and D_7 is still "N".
    return GetIntervalDays() >= n - 1 ? "Y" : "N";
}

std::string VxAnalyticsManager::ConvertDictionaryToString(const EventParams& params) {
    std::string pairs;
    for (const auto& [key, value] : params) pairs += fmt::format(R"("{}":"{}",)", key, value.Text());
    // Drops the comma after the last pair; with no pairs there is none to drop, and the result is
    // "{}".
    if (!pairs.empty()) pairs.pop_back();
    return "{" + pairs + "}";
}

bool VxAnalyticsManager::HasProductAnalyticsIds() {
    const bool hasIds = !Config().TDAppID.empty() && !Config().TDServerURL.empty();
    if (!hasIds) Debug("请输入ThinkingData 相关ID");
    return hasIds;
}

void VxAnalyticsManager::SetSuperProperties(const EventParams& properties) {
    if (HasProductAnalyticsIds()) App<ProductAnalytics>().SetSuperProperties(properties);
}

void VxAnalyticsManager::SetUserProperties(const EventParams& properties, bool userSetOnce) {
    if (!HasProductAnalyticsIds()) return;
    if (userSetOnce) return UserSetOnce(properties);
    App<ProductAnalytics>().UserSet(properties);
}

void VxAnalyticsManager::UserSetOnce(const EventParams& properties) {
    // Has no ID check of its own; SetUserProperties makes it before coming here.
    App<ProductAnalytics>().UserSetOnce(properties);
}

void VxAnalyticsManager::SetUserId(Text userId) {
    if (HasProductAnalyticsIds()) App<ProductAnalytics>().Login(userId);
}

void VxAnalyticsManager::SetLogEnable(bool enable) {
    if (HasProductAnalyticsIds()) App<ProductAnalytics>().EnableLog(enable);
}

}  // namespace ember
