#pragma once

#include <string>
#include <string_view>

#include "platform/deployment.h"

namespace ember {

/// The names and keys of the two enciphered files, on which the content build and the package must agree.
struct ConfigFile {
    /// Below the assets folder.
    static constexpr auto folder = "streaming/";

    static std::string Name(std::string_view bundleId, bool sdkConfigFile);
    static std::string Key(const Deployment& deployment, std::string_view bundleId, bool sdkConfigFile);
};

}  // namespace ember
