#pragma once

#include <string>
#include <string_view>

#include "services/config/vx_load_config.h"

namespace ember {

struct VxProperties {
    /// Reads key=value lines. A line with no "=" has an empty value, and one with several is ignored.
    static EventParams Load(std::string_view text);
};

/// Reads an enciphered file of key=value lines.
struct VxLoadPropertiesConfig {
    static ConfigPairs GetHCConfig(const std::string& configFile, bool sdkConfigFile);
};

}  // namespace ember
