#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/second_ad_network.h"
#include "platform/analytics/event_params.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

/// The ad that a load or show event is about.
struct AdSummary {
    std::string network;
    std::string id;
    double revenue = 0;

    static AdSummary Of(const platform::AdLoadInfo& info);
    static AdSummary Of(const platform::PlacementInfo& info);
    /// `params`, followed by these three.
    EventParams After(EventParams params) const;
};

/// The four sources of a full-screen format: the mediation service's main and spare units, the second network and H5.
/// It loads them, chooses among them and reports on them, alike for rewarded ads and interstitials.
class FullScreenSources {
public:
    /// The fields of the controller in which it keeps what it knows.
    struct State {
        int& retryAttempt;
        float& startLoadTime;
        std::optional<platform::AdLoadInfo>& mainInfo;
        std::optional<platform::AdLoadInfo>& spareInfo;
        bool& placementAdded;
    };

    /// `type` is `Reward` or `Intersitital`.
    FullScreenSources(Component& controller, ADType type, State state);

    platform::FullScreenUnits& Units() const;
    platform::AutoPlacements& Placements() const;

    /// Follows the mediation service's loads and revenue. `reload` runs when a failure's back-off is over.
    void WatchUnits(Action reload);
    void LoadUnits();
    /// Sends the load event, and counts the load's duration from now.
    void ReportLoadStart();
    /// Hands the placement to the second network. False when that cannot be done, or was done before.
    bool AddPlacement();

    bool IsReady() const;
    /// The ready source that is expected to pay most; `Null` when none pays.
    VxRevenueAdsType Choose() const;
    void Show(VxRevenueAdsType source, const std::string& position);
    /// Counts a show that has begun, tells analytics and attribution, runs `counted` and hides the loading view.
    void ReportShow(const std::string& position, const AdSummary& ad, const Action& counted = nullptr);

private:
    struct Format;
    static const Format& FormatOf(ADType type);

    const std::string& MainUnit() const;
    const std::string& SpareUnit() const;
    const std::string& Placement() const;
    bool IsSpareReady() const;
    bool IsPlacementReady() const;

    void OnUnitLoaded(const platform::AdLoadInfo& info);
    void ReportLoaded(const AdSummary& ad) const;
    void ReportLoadFailure(const std::string& info, const std::string& code, int networkCode,
                           const std::string& networkMessage) const;

    Component& controller;
    const Format& format;
    State state;
    bool retryPending = false;
};

}  // namespace ember
