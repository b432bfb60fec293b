#pragma once

#include <string>
#include <string_view>

namespace ember {

/// What differs between one deployment of the game and another: `App<Deployment>()`. Each field is explained in
/// content/config/deployment.json.
struct Deployment {
    /// Below content/, and below the assets folder.
    static constexpr auto path = "config/deployment.json";

    /// The file shipped in this run's assets folder.
    Deployment();
    explicit Deployment(std::string_view json);

    std::string bundleId;
    std::string productName;
    std::string appVersion;
    int versionCode = 0;
    std::string firstScene;

    std::string privacyUrl;
    std::string analyticsUrl;
    std::string serverUrl;

    std::string gameKeyPrefix;
    std::string sdkKeyPrefix;
    std::string transportKey;
    std::string signingSalt;
};

}  // namespace ember
