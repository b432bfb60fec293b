#pragma once

#include <string>
#include <string_view>

#include "services/config/vx_load_config.h"

namespace ember {

/// Reads the configuration files of an iOS build, which are property lists. A damaged one throws.
class VxLoadPlistConfig {
public:
    static std::string resourcePath() { return VxLoadConfig::StreamingAssetsPath(); }

    static ConfigPairs GetHCConfig(const std::string& configFile, bool sdkConfigFile);
    static ConfigPairs GetAllFromPlist(const std::string& path, bool sdkConfigFile);
    /// Reads the built-in resource, provided that the streaming assets hold a file of the same name.
    static ConfigPairs GetAllFromXML(const std::string& name);

    /// The entries of a list in XML or binary form. One that is no text, number or flag is kept as its XML.
    static ConfigPairs Parse(std::string_view plist);
};

}  // namespace ember
