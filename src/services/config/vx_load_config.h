#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/event_params.h"

namespace ember {

struct PlayerPrefPair {
    std::string Key;
    EventValue Value;
};

using ConfigPairs = std::vector<PlayerPrefPair>;

/// Reads the game's and the SDK's configuration file into `VxStaticParams`. A missing file holds no pairs; a damaged
/// one throws, and so ends the load.
class VxLoadConfig {
public:
    /// The SDK's file comes second, so its values win.
    static void LoadSDKConfig(std::string_view bundleId);
    static ConfigPairs ParseAndroidConfig(std::string_view bundleId);
    static ConfigPairs ParseAndroidSDKConfig(std::string_view bundleId);
    static ConfigPairs ParseiOSConfig(std::string_view bundleId);
    static ConfigPairs ParseiOSSDKConfig(std::string_view bundleId);
    static std::string GetiOSBundleID();

    /// Applies the game's file again. Here the key's case counts.
    static std::string GetConfigByKey(std::string_view key, std::string_view bundleId);
    static std::string DecryptFileBody(std::string_view fileBody, bool sdkConfigFile);
    static void ParseConfigsInner(const ConfigPairs& pairs, bool sdkConfigFile);

    /// The cipher key of a file, for the bundle id that the bridge reports.
    static std::string FileKey(bool sdkConfigFile);
    /// Of the folder that holds the files, with a closing "/".
    static std::string StreamingAssetsPath();
};

}  // namespace ember
