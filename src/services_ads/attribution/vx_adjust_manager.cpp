/*
 * Starts the attribution service once the remote start mode is met, then reports the install's
 * source to the host, analytics and the save file. InitAdjust starts at once, watches play time on
 * a timer, or leaves the test to its next call. After the start, the first callback leads to
 * Settle, either directly or through a poll while the network looks organic. Play time is a stored
 * total plus the seconds since openTimeKey, so whatever stores the total must also restart the
 * measure.
 */
#include "services_ads/attribution/vx_adjust_manager.h"

#include "platform/analytics/product_analytics.h"
#include "services/account/vx_account_manager.h"
#include "services/core/vx_sdk_manager.h"
#include "services_ads/attribution/saved_attribution.h"
#include "services_ads/json_values.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;
using platform::Attribution;
using platform::AttributionInfo;

namespace {

constexpr const char* initializedKey = "Adjust_Initialized";
constexpr const char* initializedMark = "Initialized";
constexpr const char* levelStartKey = "levelStartNum";
constexpr const char* levelEndKey = "levelEndNum";
constexpr const char* playTimeKey = "app_play_time";
constexpr const char* eventsKey = "Adjust_Event";

constexpr const char* playTimeMode = "12";
constexpr int defaultPlayTime = 60;
constexpr float playTimeCheckInterval = 3;
// callGetTimes is raised before the comparison, so the 58th poll settles the network even when it
// has not changed.
constexpr int lastOrganicPoll = 58;

/// The remote "Adjust_Event": a token or threshold for each `VxAdjustEvent`, and a token for each user group.
using AdjOnlineEvents = JsonFields;

// Gives "1" when the draw does not exceed the remote rate: a draw of 40 gives "1" at rate 70 and
// "0" at rate 30. A rate that is no integer gives "0".
const char* DrawConsent(const char* rateKey) {
    const int draw = VxTools::GetRandomInt();
    const std::string rateText = Analytics().GetRemoteConfigStr(rateKey, "100");
    const std::optional<int> rate = ParseInteger(rateText);
    const char* option = rate && draw <= *rate ? "1" : "0";
    Debug("Adjust {} random:{} rate:{} result:{}", rateKey, draw, rateText, option);
    return option;
}

void SendConsent() {
    const char* partner = "google_dma";
    App<Attribution>().TrackPartnerSharing(
        {{partner, "eea", VxTools::IsUserFromEUCountry() ? "1" : "0"},
         {partner, Names::VX_AD_PERSONALIZATION, DrawConsent(Names::VX_AD_PERSONALIZATION)},
         {partner, Names::VX_AD_USER_DATA, DrawConsent(Names::VX_AD_USER_DATA)}});
}

void TellHost(const std::string& network) {
    Invoke(VxSDKManager::Instance().OnUserSourceListenerCallback, VxAdjustManager::isOrganic(network), network);
}

void SetProperties(const AttributionInfo& attribution) {
    Analytics().SetSuperProperties(AttributionProperties(attribution));
    Analytics().SetUserProperties({{"ad_network", attribution.network}, {"campaign", attribution.campaign}}, true);
}

void RestartPlayTimeMeasure() {
    if (VxTools::HasKey(VxTools::openTimeKey))
        VxTools::SavePlayerPrefsInt(VxTools::openTimeKey, static_cast<int>(App<Clock>().UnixSeconds()));
}

}  // namespace

void VxAdjustManager::InitAdjust() {
    // Once an earlier run has started the service, the remote switch and the start mode are no
    // longer consulted.
    if (VxTools::GetPlayerPrefsString(initializedKey, "") == initializedMark) return InnerInitAdjust();
    if (Analytics().GetRemoteConfigStr(Adjust_Get_Key, "") != "1") return;

    AdjInitType = Analytics().GetRemoteConfigStr(Initialization_Key, Config().Initialization);
    if (IsStartModeMet()) {
        InnerInitAdjust();
    } else if (AdjInitType == playTimeMode && !startTimeCheck.IsAlive()) {
        // Only the play time mode gets a timer; the others are tested again when InitAdjust is
        // next called. The IsAlive test above keeps a repeated call from adding a second timer.
        startTimeCheck = Every(0, playTimeCheckInterval, [this] { CheckStartTime(); });
    }
}

// A mode without a case here gives false. That includes "12", for which InitAdjust then sets up
// its timer.
bool VxAdjustManager::IsStartModeMet() const {
    if (AdjInitType == "2")
        return levelStartNum() >= Analytics().GetRemoteConfigInt(ANALYTICS_INIT_LEVEL_START_NUM_KEY, 1);
    if (AdjInitType == "3") return ivShowedCounts() > 0 || rvShowedCounts() > 0;
    if (AdjInitType == "8") return levelEndNum() > 0;
    if (AdjInitType == "9") return !VxTools::GetPlayerPrefsString(VxAccountManager::staticSaveKey_UserID, "").empty();
    if (AdjInitType == "11") return rvShowedCounts() > 0;
    return AdjInitType == "0";
}

void VxAdjustManager::InnerInitAdjust() {
    if (Config().AdjustToken.empty()) return VxDebugger::LogError("请输入Adjust token");
    // Both InitAdjust and CheckStartTime lead here, and this keeps the service from being started
    // twice in one run.
    if (m_init) return;

    // The callback parameters and the sharing options are handed over before Launch starts the
    // service.
    App<Attribution>().AddCallbackParameter("ta_distinct_id", App<platform::ProductAnalytics>().DistinctId());
    App<Attribution>().AddCallbackParameter("ta_account_id", Config().TDAppID);
    SendConsent();
    Launch();
    start_time = RealTime();
    Analytics().TrackEvent(Names::VX_Adjust_init);
    VxTools::SavePlayerPrefsString(initializedKey, initializedMark);
    // Must be set before SendUserGroupEvent below, because ADJTrackEvent drops what it gets while
    // this is false.
    m_init = true;

    gameTimeCheck = Every(0, playTimeCheckInterval, [this] { CheckGameTime(); });
    SendUserGroupEvent();
}

void VxAdjustManager::Launch() {
    using Settings = platform::AttributionConfig;
    Settings settings{Config().AdjustToken, Settings::Environment::Production, Settings::Verbosity::Verbose};
    // A saved network means that an earlier run has settled the source, so the callback is left
    // out and the saved parts are reported at once. Settle may also have saved an empty network,
    // in which case this run listens again.
    if (const AttributionInfo known = LoadAttribution(); known.network.empty()) {
        settings.attributionChanged = [](const AttributionInfo& found) {
            Instance().attributionChangedDelegate(found);
        };
    } else {
        TellHost(known.network);
        SetProperties(known);
    }
    App<Attribution>().Start(std::move(settings));
}

// An event other than None replaces the given token even when the configuration has no entry for
// it; the token is then empty and nothing is sent.
void VxAdjustManager::ADJTrackEvent(std::string_view token, VxAdjustEvent event) {
    if (!m_init) return;
    std::string eventToken(token);
    if (event != VxAdjustEvent::None) {
        eventToken = HandleVxADJTrackEvent(event);
        Debug("Adjust event id:{} {}", eventToken, EnumName(event));
    }
    if (!eventToken.empty()) App<Attribution>().TrackEvent(eventToken);
}

// Reads and parses the configuration on each call, so a newly fetched value counts at once. An
// empty configuration gives an empty text quietly; one that is present but no JSON object is
// logged.
std::string VxAdjustManager::HandleVxADJTrackEvent(VxAdjustEvent event) {
    const std::string json = Analytics().GetRemoteConfigStr(eventsKey, "");
    if (json.empty() || event == VxAdjustEvent::None) return "";
    const std::optional<AdjOnlineEvents> events = ParseJsonFields(json);
    if (!events) VxDebugger::LogError("Adjust event not json value");
    return events ? events->Text(EnumName(event)) : "";
}

// For group "B" the token is the field "UserGroup_B". It is passed with None so that ADJTrackEvent
// sends it as it stands, and a missing field sends nothing.
void VxAdjustManager::SendUserGroupEvent() {
    const std::string group = Analytics().GetRemoteConfigStr("UserGroup", "");
    if (group.empty()) return;
    if (const auto events = ParseJsonFields(Analytics().GetRemoteConfigStr(eventsKey, ""))) {
        ADJTrackEvent(events->Text("UserGroup_" + group), VxAdjustEvent::None);
    }
}

// With 100 seconds stored and openTimeKey 20 seconds back, gives 120. The sum stays in
// appPlayedTime and reaches the preferences only through StorePlayTime.
int VxAdjustManager::MeasurePlayTime() {
    const int64_t sinceOpen = App<Clock>().UnixSeconds() - VxTools::GetPlayerPrefsInt(VxTools::openTimeKey, 0);
    const int earlier = VxTools::GetPlayerPrefsInt(playTimeKey, 0);
    appPlayedTime = SaturatingAdd(earlier, sinceOpen);
    Debug("Adjust play time:{} since open:{} earlier:{}", *appPlayedTime, sinceOpen, earlier);
    return *appPlayedTime;
}

void VxAdjustManager::CheckStartTime() {
    // Reaching the threshold is enough here, so 60 seconds meet a threshold of 60.
    if (MeasurePlayTime() < Analytics().GetRemoteConfigInt(Adjust_Time_Key, defaultPlayTime)) return;
    startTimeCheck->Cancel();
    InnerInitAdjust();
}

void VxAdjustManager::CheckGameTime() {
    // This entry holds a number of seconds instead of a token; 60 stands in when it is absent or
    // no integer. The time must exceed it, so a threshold of 60 is passed at 61.
    const int threshold = ParseInteger(HandleVxADJTrackEvent(VxAdjustEvent::X_Second)).value_or(defaultPlayTime);
    if (MeasurePlayTime() <= threshold) return;
    gameTimeCheck->Cancel();
    ADJTrackEvent("", VxAdjustEvent::Game_Time);
}

// Time without focus is left out: losing focus stores the total, and regaining it moves
// openTimeKey to the present.
void VxAdjustManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus) return RestartPlayTimeMeasure();
    StorePlayTime();
}

void VxAdjustManager::StorePlayTime() {
    // Until this run has measured, there is no total to write, and the one from earlier runs stays
    // as it is.
    if (!appPlayedTime || !VxTools::HasKey(VxTools::openTimeKey)) return;
    VxTools::SavePlayerPrefsInt(playTimeKey, *appPlayedTime);
    // The checks go on in a window without focus, and would count the time just stored a second time.
    RestartPlayTimeMeasure();
}

void VxAdjustManager::attributionChangedDelegate(const AttributionInfo& attribution) {
    // Lets only the first callback of a run through, so a later one can neither settle again nor
    // start a second poll.
    if (std::exchange(m_start, true)) return;
    callbackNetwork = attribution.network;
    if (!isOrganic(callbackNetwork)) return Settle(attribution, true);

    // A paid install often looks organic at first.
    organicPoll = Every(0, 1, [this] { CallGetAttribution(); });
    Analytics().TrackEvent(Names::VX_Adjust_Check_Start);
}

void VxAdjustManager::CallGetAttribution() {
    Analytics().TrackEvent(Names::VX_Adjust_Try_GetInfo);
    ++callGetTimes;
    const AttributionInfo attribution = GetAttributionInfo();
    // Passed on as isPromoted, so a poll that runs out with the same network sends no promotion
    // event.
    const bool hasChanged = attribution.network != callbackNetwork;
    if (!hasChanged && callGetTimes < lastOrganicPoll) return;
    organicPoll->Cancel();
    Settle(attribution, hasChanged);
}

// Both paths from the first callback end here, at most once a run. The saved parts let the next
// Launch skip the callback if the network is not empty.
void VxAdjustManager::Settle(const AttributionInfo& attribution, bool isPromoted) {
    TellHost(attribution.network);
    // Whole seconds since the start, with the fraction cut off: 3.7 becomes 3.
    const EventParams passTime{{Names::VX_Adjust_Pass_Time, Truncate<int>(RealTime() - start_time)}};
    Analytics().TrackEvent(Names::VX_Adjust_Get_Time, passTime);
    Analytics().TrackEvent(Names::VX_Adjust_Get_Time_X + attribution.network, passTime);
    if (isPromoted) Analytics().TrackEvent(Names::VX_Adjust_Get_Promote, passTime);
    Analytics().TrackEvent(Names::VX_Adjust_Get_Success, passTime);
    SetProperties(attribution);
    SaveAttribution(attribution);
}

// An empty network counts as organic, so an unknown source is polled for instead of being settled
// as promoted.
bool VxAdjustManager::isOrganic(std::string_view network) {
    return network.empty() || network == "Organic" || network == "Untrusted Devices";
}

AttributionInfo VxAdjustManager::GetAttributionInfo() {
    return App<Attribution>().Current();
}

int VxAdjustManager::levelStartNum() {
    return VxTools::GetPlayerPrefsInt(levelStartKey, 0);
}

int VxAdjustManager::levelEndNum() {
    return VxTools::GetPlayerPrefsInt(levelEndKey, 0);
}

int VxAdjustManager::rvShowedCounts() {
    return VxTools::GetPlayerPrefsInt(rewardPlayCountKey, 0);
}

int VxAdjustManager::ivShowedCounts() {
    return VxTools::GetPlayerPrefsInt(interPlayCountKey, 0);
}

void VxAdjustManager::AddLevelStartNum(int amount) {
    AddToCount(levelStartKey, amount);
}

void VxAdjustManager::AddLevelEndNum(int amount) {
    AddToCount(levelEndKey, amount);
}

}  // namespace ember
