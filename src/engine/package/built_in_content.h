#pragma once

namespace ember {

/// Mounts the bundles that are shipped with the program, so that there is something to show before any package is
/// initialised. Throws `std::runtime_error` when the content has not been built.
void MountBuiltInContent();

}  // namespace ember
