/*
 * Finds the shipped package's current manifest and makes its bundles the base of `Content`, with
 * no download or cache involved.
 */
#include "engine/package/built_in_content.h"

#include <stdexcept>

#include "engine/core/folders.h"
#include "engine/core/lifetime.h"
#include "engine/package/bundled_content.h"

namespace ember {

void MountBuiltInContent() {
    const std::string folder = BuiltInPackageFolder(App<Folders>().assets);
    auto manifest = PackageManifest::LoadCurrent(folder);
    if (!manifest) throw std::runtime_error("there is no built content in " + folder);
    const auto locate = [folder](const BundleInfo& bundle) { return BundleFile{bundle, folder + "/" + bundle.file}; };
    // The null hook makes BundledContent read the bundles just as Bundle::Pack lays them out.
    App<Content>().SetBase(std::make_shared<BundledContent>(*manifest, locate, nullptr));
}

}  // namespace ember
