// The hub's reports of what an ad has paid.

#include "platform/ads/ad_mediation.h"
#include "platform/ads/second_ad_network.h"
#include "platform/analytics/attribution.h"
#include "platform/analytics/product_analytics.h"
#include "services/native/native_replies.h"
#include "services_ads/json_values.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;

namespace {

// Two names to report under, and the remote list that sets the share of the first.
struct SplitNames {
    const char* remoteKey;
    const char* normal;
    const char* alternative;
};

/// By `VxRevenueTrackType`.
constexpr SplitNames splitNames[] = {{"rev_adj", "applovin_max_sdk", "ironsource_sdk"},
                                     {"rev_fir", Names::VX_Ad_Impression, "ad_other"}};

/// One entry of a remote split list.
struct RevenueSeparation {
    // Only an entry whose name equals the `normal` name of the split has an effect; others are
    // read and passed over.
    std::string name;
    /// In percent.
    int rate = 0;
};

/// Nothing when the text is not a list, or holds a rate that is no integer.
std::optional<std::vector<RevenueSeparation>> ParseSplitList(std::string_view json) {
    const auto entries = ParseJsonList(json);
    if (!entries) return std::nullopt;
    std::vector<RevenueSeparation> list;
    for (const JsonFields& entry : *entries) {
        // A missing rate counts as 0, but a rate that is present and no integer rejects the whole
        // list, and GetRevenueTrackSource then falls back to the normal name.
        const auto rate = entry.values.contains("rate") ? ParseInteger(entry.Text("rate")) : 0;
        if (!rate) return std::nullopt;
        list.push_back({entry.Text("name"), *rate});
    }
    return list;
}

// The callers fill this by position, and most fields are texts. Swapping two of them would still
// compile and would send values under the wrong names.
struct Impression {
    std::string platform;
    std::string network;
    std::string unit;
    std::string placement;
    std::string format;
    double revenue = 0;
    /// For attribution only: both analytics services are always told dollars.
    std::string currency = "USD";
};

/// Tells the three services, and gives the parameters that analytics got.
EventParams Report(const Impression& ad) {
    VxAnalyticsManager& hub = Analytics();
    // The source is drawn anew for each impression, and separately from the draw for mobile
    // analytics below, so one impression can get the normal name in one service and the
    // alternative in the other.
    App<platform::Attribution>().TrackAdRevenue({hub.GetRevenueTrackSource(VxRevenueTrackType::AdjustSource),
                                                 ad.revenue, ad.currency, ad.network, ad.unit, ad.placement});
    EventParams params{{"ad_platform", ad.platform}, {"ad_source", ad.network}, {"ad_unit_name", ad.unit},
                       {"ad_format", ad.format},     {"value", ad.revenue},     {"currency", "USD"}};
    // Sent direct, so neither the common attributes nor the start-up cache apply. The event name
    // here depends on the split, while product analytics below always gets the same name.
    hub.LogEventDirect(hub.GetRevenueTrackSource(VxRevenueTrackType::FirebaseSource), params);
    App<platform::ProductAnalytics>().Track(Names::VX_Ad_Impression, params);
    return params;
}

void ReportAndLog(const Impression& ad) {
    const std::string sent = VxAnalyticsManager::ConvertDictionaryToString(Report(ad));
    Debug("ad revenue placement:{} para:{}", ad.placement, sent);
}

}  // namespace

std::string VxAnalyticsManager::GetRevenueTrackSource(VxRevenueTrackType kind) {
    // The kind is used as an index without a range check, so the table needs one row for each
    // kind, in the order of the enum.
    const SplitNames& names = splitNames[static_cast<size_t>(kind)];
    const int draw = VxTools::GetRandomInt();
    const auto list = ParseSplitList(GetRemoteConfigStr(names.remoteKey, ""));
    if (!list) return names.normal;

    int rate = 0;
    for (const RevenueSeparation& entry : *list) {
        // The last entry with the normal name wins. A valid list without one leaves the rate at 0,
        // unlike an unreadable list, which gives the normal name at once.
        if (entry.name == names.normal) rate = entry.rate;
    }
    // With a rate of 70, a draw of 69 gives the normal name and a draw of 70 the alternative.
    const char* name = draw < rate ? names.normal : names.alternative;
    Debug("revenue source kind:{} random:{} rate:{} result:{}", EnumName(kind), draw, rate, name);
    return name;
}

void VxAnalyticsManager::TrackRevenueEvent(const platform::AdLoadInfo& info) {
    ReportAndLog({"AppLovin", info.networkName, info.unitId, info.placement, info.adFormat, info.revenue});
}

void VxAnalyticsManager::TrackTopOnRevenueEvent(const platform::PlacementInfo& info) {
    // This source gives its network as an id, which is turned into a name first. No currency is
    // passed, so attribution is told dollars.
    ReportAndLog({"TopOn", VxTools::SwitchNetworkFirmId(info.networkFirmId), info.unitId, info.networkPlacementId,
                  info.unitFormat, info.publisherRevenue});
}

// These ads come with no network, unit or placement of their own, so one fixed text fills all four
// fields.
void VxAnalyticsManager::TrackH5RevenueEvent(double revenue, Text adFormat) {
    Report({"H5ad", "H5ad", "H5ad", "H5ad", std::string(adFormat), revenue});
}

// The one report that passes a currency of its own. It replaces the dollar default even when it is
// empty, and reaches attribution only.
void VxAnalyticsManager::TrackRevenueEventAndroid(const NativeCallback& reply) {
    Report({"AppLovin", reply.networkFirm, reply.adUnitIdentifier, reply.placement, reply.adFormat, reply.revenue,
            reply.currency});
}

}  // namespace ember
