#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics/attribution.h"
#include "services/core/vx_singleton.h"
#include "services_ads/analytics/analytics_types.h"

namespace ember {

/// Starts the attribution service when the remote start mode allows, learns where the install came from, and sends
/// the service its events.
class VxAdjustManager : public VxSingleton<VxAdjustManager> {
public:
    static constexpr const char* Adjust_Get_Key = "Adjust_Get";
    static constexpr const char* Initialization_Key = "Initialization";
    static constexpr const char* ANALYTICS_INIT_LEVEL_START_NUM_KEY = "ANALYTICS_INIT_LEVEL_START_NUM";
    static constexpr const char* Adjust_Time_Key = "Adjust_Time";
    static constexpr const char* Adjust_X_Second_Key = "X_Second";

    /// Starts the service if it may start now.
    void InitAdjust();
    /// With an event other than `None`, the token comes from remote configuration. Before the start, it is lost.
    void ADJTrackEvent(std::string_view token, VxAdjustEvent event);
    /// The event's token or threshold; empty when remote configuration has none.
    std::string HandleVxADJTrackEvent(VxAdjustEvent event);

    static bool isOrganic(std::string_view network);
    static platform::AttributionInfo GetAttributionInfo();
    /// A port whose native layer holds the attribution would ask for it here.
    static void GetNativeAttribution() {}

    // Counted since the install.
    static int levelStartNum();
    static int levelEndNum();
    static int rvShowedCounts();
    static int ivShowedCounts();
    static void AddLevelStartNum(int amount);
    static void AddLevelEndNum(int amount);

    void OnFocusChanged(bool hasFocus) override;
    void OnQuit() override { StorePlayTime(); }

private:
    bool IsStartModeMet() const;
    void InnerInitAdjust();
    void Launch();

    int MeasurePlayTime();
    void StorePlayTime();
    void CheckStartTime();
    void CheckGameTime();
    void SendUserGroupEvent();

    void attributionChangedDelegate(const platform::AttributionInfo& attribution);
    void CallGetAttribution();
    void Settle(const platform::AttributionInfo& attribution, bool isPromoted);

    std::string callbackNetwork;
    int callGetTimes = 0;
    float start_time = 0;
    bool m_init = false;
    /// Seconds over all runs; empty until this run has measured it.
    std::optional<int> appPlayedTime;
    std::string AdjInitType;
    bool m_start = false;

    Ref<RepeatingCall> startTimeCheck;
    Ref<RepeatingCall> gameTimeCheck;
    Ref<RepeatingCall> organicPoll;
};

}  // namespace ember
