#pragma once

#include <map>
#include <string>

#include "engine/assets/content.h"

namespace ember {

/// Content with no bundles, for developers: text is read from content/ itself, so an edit shows without a build, and
/// pictures and clips from the content build's cache.
class SimulatedBuild final : public ContentSource {
public:
    /// Where the content build leaves the manifest of a package's simulated build. It is not shipped.
    static std::string ManifestPath(const std::string& assetsFolder, const std::string& packageName);
    /// The manifest: on each line a content path, a blank, and the file that holds it.
    static std::string ToManifest(const std::map<std::string, std::string>& fileOfPath);

    explicit SimulatedBuild(std::string_view manifest);
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> Paths() const override;

private:
    MemoryContent fileNames;
};

}  // namespace ember
