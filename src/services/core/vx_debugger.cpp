/*
 * Puts a prefix on the package's log lines and passes them to the engine's log while a remote
 * switch is on. The switch is looked up again for each line, so a new value counts from the next
 * one. `SetEngineLogger` acts on the engine's log and ignores that switch.
 */
#include "services/core/vx_debugger.h"

#include "engine/core/log.h"
#include "services_ads/analytics/vx_analytics_manager.h"
#include "services_ads/analytics/vx_inner_static_sting.h"

namespace ember {
namespace {

void Write(LogLevel level, std::string_view prefix, std::string_view content) {
    if (VxOtherConfigs::IsDebugLog()) Log::Write(level, std::string(prefix).append(content));
}

}  // namespace

// Only the exact text "1" turns it on; the fallback "0" keeps errors silent too.
bool VxOtherConfigs::IsDebugLog() {
    return VxAnalyticsManager::Instance().GetRemoteConfigStr(VxInnerStaticSting::VX_ENABLE_LOG, "0") == "1";
}

void VxDebugger::LogDebug(std::string_view content) {
    Write(LogLevel::Info, "【VxSDK】 ", content);
}
void VxDebugger::LogWarning(std::string_view content) {
    Write(LogLevel::Warning, "【VxSDK】 ", content);
}
void VxDebugger::LogError(std::string_view content) {
    Write(LogLevel::Error, "【VxSDK Error】 ", content);
}
void VxDebugger::SetEngineLogger(bool logEnable) {
    App<Log>().SetEnabled(logEnable);
}

}  // namespace ember
