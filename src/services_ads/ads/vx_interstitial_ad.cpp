/*
 * Paces and shows interstitials for game opportunities, and lends them to rewarded requests that
 * have no ad of their own. An opportunity passes the permission check, the pacing rules and the
 * readiness check before the game is paused and the chosen source shows its ad. Every source's
 * close then meets in CloseStep, and every failed show in EndUnshown. Both ask VxRewardAd whether
 * a fill is running, since that decides whose actions are run. Reach counts and first-show marks
 * are stored across runs, while opportunity counts and close times live in memory.
 */
#include "services_ads/ads/vx_interstitial_ad.h"

#include "services_ads/ads/vx_ads_manager.h"
#include "services_ads/ads/vx_h5_ad.h"
#include "services_ads/ads/vx_reward_ad.h"
#include "services_ads/json_values.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;
using namespace platform;

namespace {

using InterstitialRule = JsonFields;

bool IsAllowed() {
    return VxAdsManager::Instance().IsAllowed(Config().InterAdUnitID, ADType::Intersitital);
}

// The result names a stored value, so changing these texts would restart the counts and first-show
// marks of existing players. With the prefix "ivReachTimes", Null gives "ivReachTimesNULL" and
// IV999 gives "ivReachTimesIV999".
std::string PreferenceKey(const char* prefix, VxIVADType type) {
    if (type == VxIVADType::Null) return prefix + std::string("NULL");
    return prefix + std::string(type == VxIVADType::IV999 ? "IV999" : EnumName(type));
}

// The enum's value is the rule's index in the remote list, so the order of that list matters.
int Rule(VxIVADType type, std::string_view field) {
    return VxInterstitialAd::GetInterRules(static_cast<int>(type), field);
}

}  // namespace

void VxInterstitialAd::SetInterstitialCallback() {
    sources.WatchUnits([this] { LoadInterstitial(); });
    FullScreenUnits& units = sources.Units();
    units.displayed.Add(this, [this](const AdLoadInfo& info) { OnShown(AdSummary::Of(info)); });
    // The failed opportunity is answered before the next load starts.
    units.displayFailed.Add(this, [this](const AdErrorInfo&, const AdLoadInfo&) {
        OnShowFailed();
        LoadInterstitial();
    });
    units.hidden.Add(this, [this](const AdLoadInfo&) {
        CloseStep();
        videoStartTime = RealTime();
        LoadInterstitial();
        Analytics().InitAdjust();
    });
}

void VxInterstitialAd::LoadTopOnInterAd() {
    // When no placement was added, there is nothing to subscribe to. Unlike the unit handlers in
    // SetInterstitialCallback, the ones below start no new load.
    if (!sources.AddPlacement()) return;
    AutoPlacements& placements = sources.Placements();
    placements.shown.Add(this, [this](const PlacementInfo& info) {
        OnShown(AdSummary::Of(info));
        Analytics().TrackTopOnRevenueEvent(info);
    });
    placements.showFailed.Add(this, [this](const PlacementError&) { OnShowFailed(); });
    placements.closed.Add(this, [this](const PlacementInfo&) { OnClosed(); });
}

void VxInterstitialAd::LoadInterstitial() {
    if (IsAllowed()) sources.LoadUnits();
}

bool VxInterstitialAd::IsInterstitialReady() {
    return IsAllowed() && sources.IsReady();
}

void VxInterstitialAd::ShowInterstitial(std::string position, VxIVADType type, Action closeCallback) {
    const auto report = [&position](const char* event) { Analytics().TrackEvent(event, Names::VX_Position, position); };
    report(Names::VX_IV_Position);
    if (!IsAllowed()) return Invoke(closeCallback);
    // CanShowInter advances the stored and in-memory counts, so it must run just once per
    // opportunity and not as a mere query.
    if (const auto refusal = CanShowInter(type)) {
        Debug("inter refused: {}", *refusal);
        report(Names::VX_IV_ShowFail_Rule_Limit);
        return Invoke(closeCallback);
    }

    report(Names::VX_IV_AchieveShow_Match);
    if (!IsInterstitialReady()) {
        LoadInterstitial();
        Invoke(closeCallback);
        return Analytics().TrackEvent(Names::VX_IV_ShowFail_Not_Ready);
    }

    // An earlier opportunity whose ad has not ended is over now.
    InvokeOnce(m_interCloseCallback);
    m_interCloseCallback = std::move(closeCallback);
    // Copied and not moved, as `report` holds a reference to `position` and reads it again after
    // the show.
    mIVPos = position;
    currentShowIVADType = type;
    VxAdsManager::Instance().PauseGame();
    CheckRevenueShowInter();
    report(Names::VX_IV_AchieveShow);
}

void VxInterstitialAd::CheckRevenueShowInter() {
    const VxRevenueAdsType source = sources.Choose();
    if (source == VxRevenueAdsType::Null) return EndUnshown();
    // Set before Show, so that the close finds its handler. A fill comes this way too, and
    // OnClosed sorts out whom to answer.
    if (source == VxRevenueAdsType::H5) VxH5Ad::Instance().OnInterAdCloseCallback = [] { Instance().OnClosed(); };
    sources.Show(source, mIVPos);
}

void VxInterstitialAd::OnShown(const AdSummary& ad) {
    // During a fill mIVPos still holds the position of some earlier opportunity, so the rewarded
    // request's position is reported instead, as "Fill_" and its name.
    const VxRewardAd& rewarded = VxRewardAd::Instance();
    sources.ReportShow(rewarded.IsFilling() ? rewarded.FillPosition() : mIVPos, ad);
}

void VxInterstitialAd::OnShown(const std::string& h5Position, const AdSummary& ad) {
    sources.ReportShow(VxRewardAd::Instance().IsFilling() ? VxRewardAd::FillPosition(h5Position) : h5Position, ad);
}

/// Ends the opportunity, since its caller waits for the close action and no close will follow.
void VxInterstitialAd::OnShowFailed() {
    EndUnshown(Names::VX_IV_ShowFail);
}

void VxInterstitialAd::OnClosed() {
    CloseStep();
    Analytics().InitAdjust();
    videoStartTime = RealTime();
}

// Runs before the callers set videoStartTime, so an opportunity raised from within the close
// action is still measured against the previous close.
void VxInterstitialAd::CloseStep() {
    VxAdsManager::Instance().ResumeGame();
    VxRewardAd& rewarded = VxRewardAd::Instance();
    if (rewarded.IsFilling() && VxRewardAd::IsFillOn()) return rewarded.EndFill(true);
    // Taken first, as the close action may begin the next show.
    const VxIVADType shown = std::exchange(currentShowIVADType, VxIVADType::Null);
    InvokeOnce(m_interCloseCallback);
    // A show that began without a type, as a fill does, leaves no time behind.
    if (shown != VxIVADType::Null) SaveCurrentTimeInterVal(shown);
}

void VxInterstitialAd::EndUnshown(const char* failureEvent) {
    VxAdsManager::Instance().ResumeGame();
    if (failureEvent) Analytics().TrackEvent(failureEvent);
    // Cleared before any action runs, so that a later close cannot record a time for an ad that
    // was not shown.
    currentShowIVADType = VxIVADType::Null;
    if (VxRewardAd::Instance().IsFilling()) return VxRewardAd::Instance().EndFill(false);
    InvokeOnce(m_interCloseCallback);
}

// The checks run in order: the skipped first opportunities, then the first show of the type, which
// needs only the interval, then the count and the interval together.
std::optional<std::string> VxInterstitialAd::CanShowInter(VxIVADType type) {
    if (CheckIfReachFirstNTimes(type)) return "among the first that are skipped";

    if (IfFirstCheckPlayerPrefs(type)) {
        // With no ad closed in this run, videoStartTime is 0 and the first show need not wait for
        // the interval.
        if (videoStartTime != 0 && !HasIntervalPassed(type)) return "too soon after the last ad";
        const std::string key = PreferenceKey(Names::VX_FIRST_SHOW, type);
        VxTools::SavePlayerPrefsString(key, key);
        return std::nullopt;
    }

    // Types whose rules share the same "type" value share this count. It is a reference into the
    // map, so the changes below are kept.
    int& count = ivsCount[Rule(type, Names::VX_TYPE)];
    const int overLevel = Rule(type, Names::VX_OVER_LEVEL);
    Debug("inter count:{} overLevel:{}", count + 1, overLevel);
    // With an over level of 2, the first two opportunities are refused and the third goes on to
    // the interval check. If that refuses, the count is not reset, so the next opportunity waits
    // for the interval alone.
    if (++count <= overLevel) return "too few opportunities since the last show";
    if (!HasIntervalPassed(type)) return "too soon after the last ad";
    count = 0;
    return std::nullopt;
}

bool VxInterstitialAd::CheckIfReachFirstNTimes(VxIVADType type) {
    const int earlier = AddToCount(PreferenceKey("ivReachTimes", type)) - 1;
    const int skipLevel = Rule(type, Names::VX_SKIP_LEVEL);
    Debug("inter reachTimes:{} skipLevel:{}", earlier, skipLevel);
    // With a skip level of 2, the opportunities that had 0 and 1 before them are skipped, and the
    // third passes.
    return earlier < skipLevel;
}

bool VxInterstitialAd::IfFirstCheckPlayerPrefs(VxIVADType type) {
    return VxTools::GetPlayerPrefsString(PreferenceKey(Names::VX_FIRST_SHOW, type), "").empty();
}

bool VxInterstitialAd::HasIntervalPassed(VxIVADType type) const {
    // Counts from the last close of any type, rewarded ads included, and not from the per-type
    // times. With an interval of 30 and a close at 100, 129.5 is too soon and 130 passes.
    const float elapsed = RealTime() - videoStartTime;
    const int interval = Rule(type, Names::VX_INTERVAL);
    Debug("inter elapsed:{} interval:{}", elapsed, interval);
    return elapsed >= static_cast<float>(interval);
}

int VxInterstitialAd::GetInterRules(int ruleIndex, std::string_view field) {
    const char* builtIn = Names::VX_INTER_RULES_DEFAULT_VALUE;
    std::optional<std::vector<InterstitialRule>> rules =
        ParseJsonList(Analytics().GetRemoteConfigStr(Names::VX_INTER_RULES_Remote, builtIn));
    // Remote text that does not parse as a list is replaced by the built-in rules. A type beyond
    // the end of the list gets 0 for each field, which means no skipping, no count and no
    // interval.
    if (!rules) rules = ParseJsonList(builtIn);
    return ruleIndex >= 0 && ruleIndex < std::ssize(*rules) ? (*rules)[ruleIndex].Int(field) : 0;
}

void VxInterstitialAd::SaveCurrentTimeInterVal(VxIVADType type) {
    adTypeTimeInterVal[type] = RealTime();
}

float VxInterstitialAd::GetCurrentTimeInterVal(VxIVADType type) const {
    const auto found = adTypeTimeInterVal.find(type);
    return found == adTypeTimeInterVal.end() ? 0 : found->second;
}

}  // namespace ember
