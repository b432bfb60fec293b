#pragma once

#include <map>

#include "services/core/vx_singleton.h"
#include "services_ads/ads/full_screen_sources.h"

namespace ember {

/// Shows the best-paying interstitial when the remote pacing rules allow one.
class VxInterstitialAd : public VxSingleton<VxInterstitialAd> {
public:
    /// The real time at which this run's last rewarded ad or interstitial closed; 0 until one has.
    float videoStartTime = 0;

    void SetInterstitialCallback();
    void LoadInterstitial();
    void LoadTopOnInterAd();
    bool IsInterstitialReady();

    /// An opportunity to show an ad. However it ends, `closeCallback` runs exactly once.
    void ShowInterstitial(std::string position, VxIVADType type, Action closeCallback);
    /// Shows an ad whatever the pacing rules say.
    void CheckRevenueShowInter();

    /// Counts an opportunity, and gives the reason if it is to pass without an ad.
    std::optional<std::string> CanShowInter(VxIVADType type);
    /// A field of a pacing rule; 0 when there is no such rule or integer.
    static int GetInterRules(int ruleIndex, std::string_view field);
    void SaveCurrentTimeInterVal(VxIVADType type);
    /// The real time of the type's last close; 0 when there was none.
    float GetCurrentTimeInterVal(VxIVADType type) const;

    // What becomes of an ad of any source.
    void OnShown(const AdSummary& ad);
    /// An H5 ad goes by the position of its own show, in a fill too.
    void OnShown(const std::string& h5Position, const AdSummary& ad);
    void OnShowFailed();
    /// The close of a second-network or H5 ad; the mediation service's has its own order.
    void OnClosed();

private:
    /// Counts the opportunity; true while it is among the first that the rule skips.
    static bool CheckIfReachFirstNTimes(VxIVADType type);
    /// True until the type has shown its first ad.
    static bool IfFirstCheckPlayerPrefs(VxIVADType type);
    bool HasIntervalPassed(VxIVADType type) const;

    /// Gives the focus back and answers whoever asked for the ad that has closed: the rewarded request of a fill, while
    /// the remote switch still allows one, or else the opportunity.
    void CloseStep();
    /// Gives the focus back, reports the failure when there is one, and answers whoever asked for an ad that was not
    /// shown.
    void EndUnshown(const char* failureEvent = nullptr);

    std::optional<platform::AdLoadInfo> interAdInfo;
    std::optional<platform::AdLoadInfo> spareInterAdInfo;
    int m_interRetryAttempt = 0;
    float m_ivStartLoadTime = 0;
    Action m_interCloseCallback;
    std::string mIVPos;
    /// Opportunities since the last show, by the rules' "type".
    std::map<int, int> ivsCount;
    std::map<VxIVADType, float> adTypeTimeInterVal;
    VxIVADType currentShowIVADType = VxIVADType::Null;
    bool m_Loaded = false;

    FullScreenSources sources{
        *this, ADType::Intersitital, {m_interRetryAttempt, m_ivStartLoadTime, interAdInfo, spareInterAdInfo, m_Loaded}};
};

}  // namespace ember
