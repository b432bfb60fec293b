#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "services/config/vx_static_params.h"
#include "services/core/vx_debugger.h"
#include "services/core/vx_tools.h"
#include "services_ads/analytics/vx_analytics_manager.h"
#include "services_ads/analytics/vx_inner_static_sting.h"

/// Short ways to what nearly every file of this folder needs. Only its .cpp files include this.
namespace ember::package {

using Names = VxInnerStaticSting;

/// Preferences that one component writes and another reads.
inline constexpr const char* rewardPlayCountKey = "REWARD_PLAY_COUNT";
inline constexpr const char* interPlayCountKey = "INTER_PLAY_COUNT";
inline constexpr const char* payTimesKey = "PAY_TIME";

inline VxAnalyticsManager& Analytics() {
    return VxAnalyticsManager::Instance();
}

inline const VxStaticParams& Config() {
    return App<VxStaticParams>();
}

inline float RealTime() {
    return static_cast<float>(App<Clock>().RealTime());
}

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (VxOtherConfigs::IsDebugLog()) VxDebugger::LogDebug(fmt::format(format, std::forward<Args>(args)...));
}

/// Adds to a stored count, and gives the new one.
inline int AddToCount(const std::string& key, int amount = 1) {
    const int count = SaturatingAdd(VxTools::GetPlayerPrefsInt(key, 0), amount);
    VxTools::SavePlayerPrefsInt(key, count);
    return count;
}

/// Calls an optional action and forgets it first, so that it runs once whatever it does.
template <class... Params, class... Args>
void InvokeOnce(std::function<void(Params...)>& action, Args&&... args) {
    Invoke(std::exchange(action, nullptr), std::forward<Args>(args)...);
}

}  // namespace ember::package
