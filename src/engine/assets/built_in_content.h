#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// Mounts the bundles that are shipped with the program, so that there is something to show before any package is
/// initialised. Throws `std::runtime_error` when the content has not been built.
void MountBuiltInContent();

/// The folder of the files that are shipped loose beside the bundles, such as those of content/streaming/.
std::string StreamingAssetsPath();
std::optional<std::string> ReadStreamingAsset(std::string_view name);

}  // namespace ember
