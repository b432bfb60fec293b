/*
 * Groups the products into bundles and writes them to the assets folder with a manifest. A
 * bundle's file name comes from the digests of its assets, so an unchanged one is found in the
 * last manifest and need not be packed again. WritePackage must run once all products are added,
 * and writes no manifest when a mistake is noted.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content_build/steps.h"
#include "engine/core/digest.h"
#include "engine/package/bundle.h"
#include "engine/package/simulated_build.h"
#include "engine/storage/files.h"

namespace ember::content_build {
namespace {

/// A bundle for each folder, and one for each atlas page, so that an update fetches little more than what changed.
std::string BundleOf(const std::string& path) {
    // `atlases/battle-1-0a1b2c3d.png` goes to `atlases-battle-1`: the digest after the last dash
    // is cut off, so a changed page stays in the same bundle. `atlases/battle-1.xml` goes to
    // `atlases`.
    if (path.starts_with("atlases/") && path.ends_with(".png"))
        return Replace(path.substr(0, path.rfind('-')), "/", "-");
    return path.substr(0, path.find('/'));
}

BundleInfo Describe(const std::string& name, const Products& products) {
    BundleInfo bundle;
    std::string inputs;
    for (const auto& [path, product] : products) {
        bundle.assets.push_back(path);
        inputs += fmt::format("{} {}\n", path, product.digest);
    }
    // The map is ordered by path, so equal contents give the same name. Size and CRC are left to
    // WriteBundle or Reuse.
    bundle.file = fmt::format("{}_{:.16}.bundle", name, Md5Hex(inputs));
    return bundle;
}

void WriteBundle(BundleInfo& bundle, const Products& products, const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& path : bundle.assets) {
        auto bytes = ReadFile(products.at(path).file);
        if (!bytes) throw std::runtime_error("cannot read " + products.at(path).file);
        files[path] = std::move(*bytes);
    }
    const std::string bytes = Bundle::Pack(files);
    WriteIfChanged(folder + "/" + bundle.file, bytes);
    bundle.size = bytes.size();
    bundle.crc = Crc32(bytes);
}

/// Takes the bundle over from the last build, when that left it whole.
bool Reuse(BundleInfo& bundle, const PackageManifest& last, const std::string& folder) {
    // An equal file name means equal inputs, but the file may be lost or cut short, so its bytes
    // are tested too. A missing one reads as empty.
    const auto old = std::ranges::find(last.bundles, bundle.file, &BundleInfo::file);
    if (old == last.bundles.end() || !old->Matches(ReadFile(folder + "/" + old->file).value_or(""))) return false;
    bundle = *old;
    return true;
}

std::vector<BundleInfo> WriteBundles(BuildContext& build, const std::string& folder) {
    std::map<std::string, Products> contents;
    for (const auto& [path, product] : build.GetProducts()) contents[BundleOf(path)][path] = product;
    std::vector<BundleInfo> bundles;
    for (const auto& [name, products] : contents) bundles.push_back(Describe(name, products));

    const PackageManifest last = PackageManifest::LoadCurrent(folder).value_or(PackageManifest{});
    // Each job changes only its own element of `bundles` and reads the rest, so no lock is needed.
    build.InParallel(bundles.size(), [&](size_t index) {
        if (!Reuse(bundles[index], last, folder)) WriteBundle(bundles[index], build.GetProducts(), folder);
    });
    return bundles;
}

std::string BuiltInFileList(const PackageManifest& manifest) {
    std::string xml = "<BuildinFileManifest>\n";
    for (const BundleInfo& bundle : manifest.bundles) {
        xml += fmt::format("  <Element PackageName=\"{}\" FileName=\"{}\" FileCRC32=\"{}\"/>\n", manifest.package,
                           bundle.file, bundle.CrcText());
    }
    return xml + "</BuildinFileManifest>\n";
}

std::string SimulatedManifest(const Products& products) {
    std::map<std::string, std::string> fileOfPath;
    for (const auto& [path, product] : products) fileOfPath[path] = product.file;
    return SimulatedBuild::ToManifest(fileOfPath);
}

}  // namespace

void WritePackage(BuildContext& build, const std::string& packageName, const std::string& assetsFolder) {
    const std::string folder = BuiltInPackageFolder(assetsFolder);
    PackageManifest manifest{.package = packageName, .bundles = WriteBundles(build, folder)};
    // A bundle that failed was only noted, and its entry is unfinished, so no manifest may list
    // it.
    if (!build.Mistakes().empty()) return;
    // Taken while `version` is still unset, so that it depends on the package name and the bundles
    // alone.
    manifest.version = Md5Hex(manifest.ToXml()).substr(0, 12);

    // The manifest goes before the version file that names it, and other files are removed last,
    // so a build that stops in between has not yet cleared away the last one.
    WriteIfChanged(folder + "/" + PackageManifest::FileName(manifest.version), manifest.ToXml());
    WriteIfChanged(folder + "/" + PackageManifest::versionFile, manifest.version + "\n");
    WriteIfChanged(assetsFolder + "/resources/BuildinFileManifest.xml", BuiltInFileList(manifest));
    WriteIfChanged(SimulatedBuild::ManifestPath(assetsFolder, packageName), SimulatedManifest(build.GetProducts()));
    manifest.RemoveOtherFiles(folder);
}

}  // namespace ember::content_build
