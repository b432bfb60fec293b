/*
 * Runs the content build from sources to assets. Each source is first checked and, where it ships
 * unchanged, added as a product; then the term, glossary, sound, atlas and config steps work on
 * the same BuildContext, which gathers the mistakes. Writing begins only when none was found.
 */
#include "content_build/steps.h"

#include <algorithm>

#include "engine/core/content_error.h"
#include "engine/core/digest.h"
#include "engine/package/package_manifest.h"
#include "engine/storage/files.h"

namespace ember::content_build {
namespace {

/// Shipped as they are, outside the package.
bool IsLoose(std::string_view path) {
    return path.starts_with("resources/") || path.starts_with("streaming/");
}

// The name check comes before the early returns, so sources in art/, sound/ and config/ are held
// to it too.
void TakeSource(BuildContext& build, const std::string& path) {
    if (!std::ranges::all_of(Split(path, '/'), PackageManifest::IsPlainName)) {
        throw ContentError("content/" + path, 1, "a name may hold only letters, digits, '.', '-' and '_'");
    }
    if (path.starts_with("art/") || path.starts_with("sound/") || path.starts_with("config/")) return;
    // The result is dropped: parsing here only brings out errors, also in the glossary and in
    // loose XML files, which the lines below leave out of the package.
    if (path.ends_with(".xml")) build.ParseSource(path);
    // The glossary is for the build; the game never reads it.
    if (path == "glossary.xml") return;
    if (!IsLoose(path)) build.Add(path, {build.SourceFile(path), Md5Hex(build.ReadSource(path))});
}

std::string PackageName(const BuildContext& build) {
    // This settings file is itself loose and is copied beside the package, so both take the
    // package's name from one source.
    const XmlElement settings = build.ParseSource("resources/YooConfig.xml");
    const std::string& name = settings.Require("PackageName");
    if (!PackageManifest::IsPlainName(name)) settings.FailValue("PackageName", name);
    return name;
}

void CopyLooseFiles(const BuildContext& build, const std::string& assetsFolder) {
    for (const std::string& path : build.Sources("")) {
        if (IsLoose(path)) WriteIfChanged(assetsFolder + "/" + path, build.ReadSource(path));
    }
}

}  // namespace

std::vector<std::string> BuildContent(const std::string& contentFolder, const std::string& assetsFolder,
                                      const std::string& cacheFolder) {
    BuildContext build(contentFolder, cacheFolder);
    // Each file has an Attempt of its own, so a mistake in one does not keep the others from being
    // checked.
    for (const std::string& path : build.Sources("")) build.Attempt([&] { TakeSource(build, path); });
    CheckTerms(build);
    CheckGlossary(build);
    BuildSounds(build);
    BuildAtlases(build);
    const std::map<std::string, std::string> config = BuildConfig(build);
    // The config files are already built but still in memory, so a mistake in them also holds back
    // the package and the loose files.
    if (build.Mistakes().empty()) {
        build.Attempt([&] {
            WritePackage(build, PackageName(build), assetsFolder);
            CopyLooseFiles(build, assetsFolder);
            for (const auto& [path, bytes] : config) WriteIfChanged(assetsFolder + "/" + path, bytes);
            // Comes last, because a throw from one of the writes above leaves the lambda before
            // the cache is pruned.
            build.PruneCache();
        });
    }
    return {build.Mistakes().begin(), build.Mistakes().end()};
}

}  // namespace ember::content_build
