/*
 * Finds the current manifest in the built-in package folder and makes its bundles the base of the
 * mounted content, while loose streaming files are read straight from disk, past that content.
 */
#include "engine/assets/built_in_content.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/assets/package/bundled_content.h"
#include "engine/core/folders.h"
#include "engine/core/lifetime.h"
#include "engine/storage/files.h"

namespace ember {

void MountBuiltInContent() {
    const std::string folder = BuiltInPackageFolder(App<Folders>().assets);
    auto manifest = PackageManifest::LoadCurrent(folder);
    if (!manifest) throw std::runtime_error("there is no built content in " + folder);
    // Captures its own copy of the folder, since the lambda is handed to an object that outlives
    // this call.
    const auto locate = [folder](const BundleInfo& bundle) { return BundleFile{bundle, folder + "/" + bundle.file}; };
    App<Content>().SetBase(std::make_shared<BundledContent>(*manifest, locate, nullptr));
}

std::string StreamingAssetsPath() {
    return App<Folders>().assets + "/streaming";
}

std::optional<std::string> ReadStreamingAsset(std::string_view name) {
    return ReadFile(fmt::format("{}/{}", StreamingAssetsPath(), name));
}

}  // namespace ember
