/*
 * Runs one full-screen ad format over four competing sources, with the differences between
 * rewarded ads and interstitials held in a `Format` table. A controller first calls `WatchUnits`,
 * then `LoadUnits` and `AddPlacement`; load results come back through the handlers, which store
 * the last known ad of each mediation unit and report to analytics. For a show, `Choose` compares
 * the expected revenues, `Show` starts the winner, and `ReportShow` is for the moment when the ad
 * has begun. Most of the state lives in the controller's own fields, reached through the
 * references in `State`.
 */
#include "services_ads/ads/full_screen_sources.h"

#include "services/core/vx_sdk_manager.h"
#include "services_ads/ads/back_off.h"
#include "services_ads/ads/vx_ads_manager.h"
#include "services_ads/ads/vx_h5_ad.h"
#include "services_ads/json_values.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;
using namespace platform;

/// Everything in which the two formats differ.
struct FullScreenSources::Format {
    // The three unit fields are pointers to members of `VxStaticParams`, so the ids are looked up
    // in the configuration at each use and not copied here.
    ADType type;
    const char* logName;
    std::string VxStaticParams::*mainUnit;
    std::string VxStaticParams::*spareUnit;
    std::string VxStaticParams::*placement;
    const char* startLoadEvent;
    const char* loadedEvent;
    const char* loadFailedEvent;
    const char* showEvent;
    const char* showCountKey;
    const char* showCountProperty;
    VxAdjustEvent attributionEvent;
};

// The tables are static because each `FullScreenSources` keeps a reference to one. A type other
// than `Reward` gets the interstitial table.
const FullScreenSources::Format& FullScreenSources::FormatOf(ADType type) {
    using P = VxStaticParams;
    // clang-format off
    static constexpr Format rewarded{
        ADType::Reward, "reward", &P::RewardAdUnitID, &P::SpareRewardAdUnitId, &P::TopOnRewardAdUnitID,
        Names::VX_RV_Start_Load, Names::VX_RV_Loaded, Names::VX_RV_Fail_Loaded, Names::VX_RV_Show,
        rewardPlayCountKey, "total_rv_ad_times", VxAdjustEvent::RV_Show};
    static constexpr Format interstitial{
        ADType::Intersitital, "inter", &P::InterAdUnitID, &P::SpareInterAdUnitID, &P::TopOnInterAdUnitID,
        Names::VX_IV_Start_Load, Names::VX_IV_Loaded, Names::VX_IV_Fail_Loaded, Names::VX_IV_Show,
        interPlayCountKey, "total_iv_ad_times", VxAdjustEvent::IV_Show};
    // clang-format on
    return type == ADType::Reward ? rewarded : interstitial;
}

AdSummary AdSummary::Of(const AdLoadInfo& info) {
    return {info.networkName, info.networkPlacement, info.revenue};
}

// This network gives a numeric firm id, which is turned into a name, and `id` is its unit id. For
// a mediation ad, `id` is the network's placement instead.
AdSummary AdSummary::Of(const PlacementInfo& info) {
    return {VxTools::SwitchNetworkFirmId(info.networkFirmId), info.unitId, info.publisherRevenue};
}

EventParams AdSummary::After(EventParams params) const {
    params.SetAll({{"ad_platform", network}, {"ad_id", id}, {"ad_ecpm", revenue}});
    return params;
}

// `state` is copied, but its members are references, so writes land in the controller's fields.
// The controller must outlive this object.
FullScreenSources::FullScreenSources(Component& controller, ADType type, State state)
    : controller(controller), format(FormatOf(type)), state(state) {}

FullScreenUnits& FullScreenSources::Units() const {
    return format.type == ADType::Reward ? App<AdMediation>().Rewarded() : App<AdMediation>().Interstitial();
}

AutoPlacements& FullScreenSources::Placements() const {
    return format.type == ADType::Reward ? App<SecondAdNetwork>().Rewarded() : App<SecondAdNetwork>().Interstitial();
}

const std::string& FullScreenSources::MainUnit() const {
    return Config().*format.mainUnit;
}

const std::string& FullScreenSources::SpareUnit() const {
    return Config().*format.spareUnit;
}

const std::string& FullScreenSources::Placement() const {
    return Config().*format.placement;
}

// Call it once: the handlers capture `this`, and a second call would add a second set that reports
// each event again.
void FullScreenSources::WatchUnits(Action reload) {
    Units().loaded.Add(controller, [this](const AdLoadInfo& info) { OnUnitLoaded(info); });
    Units().loadFailed.Add(controller, [this, reload = std::move(reload)](const AdErrorInfo& error) {
        // The report comes before the check below, so a failure is sent to analytics even when a
        // retry is already waiting.
        ReportLoadFailure(error.message, std::string(EnumName(error.code)), error.networkErrorCode,
                          error.networkErrorMessage);
        // Each reload asks both units, so a retry for every failure would double the requests at each round.
        if (std::exchange(retryPending, true)) return;
        // With `retryAttempt` at 0 the wait is 2 seconds, then 4, then 8, until a load succeeds.
        // If both units fail together, only the first failure raises the count.
        controller.After(BackOff(state.retryAttempt), [this, reload] {
            // Cleared before `reload`, so that a failure during the new load can schedule the next
            // retry.
            retryPending = false;
            reload();
        });
    });
    Units().revenuePaid.Add(controller, [](const AdLoadInfo& info) { Analytics().TrackRevenueEvent(info); });
}

// One start event is sent for each unit asked: the spare's here, the main unit's in
// `ReportLoadStart`.
void FullScreenSources::LoadUnits() {
    Units().Load(MainUnit());
    if (!SpareUnit().empty()) {
        Units().Load(SpareUnit());
        Analytics().TrackEvent(format.startLoadEvent);
    }
    ReportLoadStart();
}

void FullScreenSources::ReportLoadStart() {
    state.startLoadTime = RealTime();
    Analytics().TrackEvent(format.startLoadEvent);
}

// The second network must have been started first. `placementAdded` keeps a later call from adding
// the handlers and the placement twice.
bool FullScreenSources::AddPlacement() {
    if (!VxAdsManager::Instance().IsTopOnStarted() || Placement().empty() || state.placementAdded) return false;
    // Handlers go in before the placement, so its first result is not missed. Failures are only
    // reported here; the back-off serves the mediation units alone.
    Placements().loaded.Add(controller, [this](const PlacementInfo& info) { ReportLoaded(AdSummary::Of(info)); });
    Placements().loadFailed.Add(controller, [this](const PlacementError& error) {
        // This network supplies no separate network code, so -1 is sent, and its message fills
        // both message fields.
        ReportLoadFailure(error.message, error.code, -1, error.message);
    });
    Placements().Add(Placement());
    state.placementAdded = true;
    Analytics().TrackEvent(format.startLoadEvent);
    return true;
}

void FullScreenSources::OnUnitLoaded(const AdLoadInfo& info) {
    Debug("{} loaded unit:{} network:{} revenue:{}", format.logName, info.unitId, info.networkName, info.revenue);
    if (info.unitId == MainUnit()) state.mainInfo = info;
    if (info.unitId == SpareUnit()) state.spareInfo = info;
    // A load of either unit brings the back-off to its start.
    state.retryAttempt = 0;
    ReportLoaded(AdSummary::Of(info));
}

void FullScreenSources::ReportLoaded(const AdSummary& ad) const {
    // The duration runs from the latest `ReportLoadStart`; `AddPlacement` does not restart that
    // clock.
    Analytics().TrackEvent(format.loadedEvent, ad.After({{Names::VX_Time, RealTime() - state.startLoadTime}}));
}

void FullScreenSources::ReportLoadFailure(const std::string& info, const std::string& code, int networkCode,
                                          const std::string& networkMessage) const {
    Analytics().TrackEvent(format.loadFailedEvent, {{Names::VX_Time, RealTime() - state.startLoadTime},
                                                    {"AdLoadFailureInfo", info},
                                                    {"MaxErrorCode", code},
                                                    {"MediaNetworkErrorCode", networkCode},
                                                    {"MediaNetworkErrorMesage", networkMessage}});
}

bool FullScreenSources::IsSpareReady() const {
    return !SpareUnit().empty() && Units().IsReady(SpareUnit());
}

bool FullScreenSources::IsPlacementReady() const {
    VxAdsManager& ads = VxAdsManager::Instance();
    // The switch is asked each time, so turning it off in the remote configuration takes an
    // already started network out of the choice.
    return ads.UseTopon() && ads.IsTopOnStarted() && !Placement().empty() && Placements().IsReady(Placement());
}

// This looks at readiness and not at revenue, so it can be true while `Choose` still gives `Null`,
// as when the main unit is ready but `mainInfo` is empty.
bool FullScreenSources::IsReady() const {
    return Units().IsReady(MainUnit()) || IsSpareReady() || IsPlacementReady() || VxH5Ad::Instance().H5AdsReady();
}

VxRevenueAdsType FullScreenSources::Choose() const {
    constexpr double uncounted = -1;
    VxH5Ad& h5Ad = VxH5Ad::Instance();
    // The stored info outlives the ad it describes, so it counts only while the unit is ready.
    // With main at 0.05, spare at 0.02 and the others not ready, the values compared are 0.05,
    // 0.02, -1 and -1, and `Max` wins.
    const double main = Units().IsReady(MainUnit()) && state.mainInfo ? state.mainInfo->revenue : uncounted;
    const double spare = IsSpareReady() && state.spareInfo ? state.spareInfo->revenue : uncounted;
    // Its revenue is read from the placement's current status, not from an earlier load event.
    const double topon = IsPlacementReady()
                             ? TopOnCallback::Parse(Placements().Status(Placement())).adInfo.publisher_revenue
                             : uncounted;
    const double h5 = h5Ad.H5AdsReady() ? h5Ad.GetCurrentAdRevenue() : uncounted;

    const VxRevenueAdsType source = VxTools::GetMaxRevenue(topon, spare, main, h5);
    Debug("{} 比价结果 Key : {},  toponRevenue: {},maxspareRevenue:{},maxRevenue:{},h5Revenue:{}", format.logName,
          source == VxRevenueAdsType::Null ? "NULL" : EnumName(source), topon, spare, main, h5);
    return source;
}

// Only the H5 source is given `position`, because its show is reported later from a native
// callback that does not carry it.
void FullScreenSources::Show(VxRevenueAdsType source, const std::string& position) {
    switch (source) {
        case VxRevenueAdsType::Max: return Units().Show(MainUnit());
        case VxRevenueAdsType::MaxSpare: return Units().Show(SpareUnit());
        case VxRevenueAdsType::Topon: return Placements().Show(Placement());
        case VxRevenueAdsType::H5: return VxH5Ad::Instance().ShowH5Ads(position, format.type);
        case VxRevenueAdsType::Null: return;
    }
}

// Call it once per show, since each call raises the stored count and sends the new total as a user
// property.
void FullScreenSources::ReportShow(const std::string& position, const AdSummary& ad, const Action& counted) {
    Analytics().TrackEvent(format.showEvent, ad.After({{Names::VX_Position, position}}));
    Analytics().SetUserProperties({{format.showCountProperty, AddToCount(format.showCountKey)}});
    Analytics().ADJTrackEvent("", format.attributionEvent);
    Invoke(counted);
    VxSDKManager::Instance().HideRewardLoadingView();
}

}  // namespace ember
