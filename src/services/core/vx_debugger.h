#pragma once

#include <string_view>

namespace ember {

struct VxOtherConfigs {
    /// The remote switch of the package's log and of its debug overlay.
    static bool IsDebugLog();
};

/// The package's log, which is silent unless `VxOtherConfigs::IsDebugLog`.
class VxDebugger {
public:
    static void LogDebug(std::string_view content);
    static void LogWarning(std::string_view content);
    static void LogError(std::string_view content);
    /// Switches the engine's whole log.
    static void SetEngineLogger(bool logEnable);
};

}  // namespace ember
