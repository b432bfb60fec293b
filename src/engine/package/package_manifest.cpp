/*
 * Reads, writes and checks the manifests that list a package's bundles. Load reads the file of one
 * version and hands its text to Parse, which builds each entry through ReadBundle; LoadCurrent
 * takes the version from the folder's version file first. Parse throws on malformed text, while
 * Load logs that error and returns nothing. The entries then check bundle contents by size and
 * CRC.
 */
#include "engine/package/package_manifest.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/xml_element.h"
#include "engine/core/content_error.h"
#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

/// An open bundle is held in memory.
constexpr size_t maxBundleSize = 256 << 20;

BundleInfo ReadBundle(const XmlElement& element) {
    BundleInfo bundle{.file = element.Require("file")};
    // A slash is not a plain character and a leading dot is refused, so the name stays a single
    // path part.
    if (!PackageManifest::IsPlainName(bundle.file) || !bundle.file.ends_with(".bundle")) {
        element.FailValue("file", bundle.file);
    }
    const auto size = ParseNumber<size_t>(element.Require("size"));
    const auto crc = ParseNumber<uint32_t>(element.Require("crc"));
    // The size must be 1 to 268435456 bytes. A CRC of 0 is a legal sum, so below only an
    // unreadable one fails.
    if (!size || *size == 0 || *size > maxBundleSize) element.FailValue("size", element.Require("size"));
    if (!crc) element.FailValue("crc", element.Require("crc"));
    bundle.size = *size;
    bundle.crc = *crc;
    for (const XmlElement& asset : element.children) {
        const std::string& path = bundle.assets.emplace_back(asset.Require("path"));
        // Checked part by part: ui/menu.xml passes, ../menu.xml fails at its first part.
        if (!std::ranges::all_of(Split(path, '/'), PackageManifest::IsPlainName)) asset.FailValue("path", path);
    }
    return bundle;
}

}  // namespace

bool BundleInfo::Matches(std::string_view bytes) const {
    return bytes.size() == size && Crc32(bytes) == crc;
}

bool BundleInfo::MatchesFile(const std::string& path) const {
    std::error_code error;
    if (std::filesystem::file_size(path, error) != size || error) return false;
    std::ifstream file(path, std::ios::binary);
    std::string block(1 << 20, '\0');
    uint32_t sum = 0;
    size_t seen = 0;
    // A short last block makes read fail although bytes arrived, so gcount decides too. A file of
    // 2.5 MiB gives 1048576, 1048576 and 524288 bytes, with the sum carried along.
    while (file.read(block.data(), std::ssize(block)) || file.gcount() > 0) {
        const auto count = static_cast<size_t>(file.gcount());
        sum = Crc32(std::string_view(block).substr(0, count), sum);
        seen += count;
    }
    // eof tells a finished file from a read error, and seen catches a length that changed after
    // the size check.
    return file.eof() && seen == size && sum == crc;
}

std::string BundleInfo::CrcText() const {
    return fmt::format("{:08x}", crc);
}

bool PackageManifest::IsPlainName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == '_';
    };
    return !name.empty() && name.size() <= 128 && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

std::string PackageManifest::FileName(std::string_view version) {
    return fmt::format("{}.manifest", version);
}

PackageManifest PackageManifest::Parse(std::string_view text, std::string_view version) {
    const XmlElement root = XmlElement::Parse(text, FileName(version));
    PackageManifest manifest{root.Require("package"), root.Require("version")};
    if (manifest.version != version) root.FailValue("version", manifest.version);
    std::set<std::string> files;
    for (const XmlElement& element : root.children) {
        const BundleInfo& bundle = manifest.bundles.emplace_back(ReadBundle(element));
        if (!files.insert(bundle.file).second) element.Fail(bundle.file + " is listed twice");
    }
    return manifest;
}

std::optional<PackageManifest> PackageManifest::Load(const std::string& folder, std::string_view version) {
    // The version is checked before it becomes part of a path. An empty one, as LoadCurrent passes
    // when the version file is missing, ends here without a log entry.
    const auto text = IsPlainName(version) ? ReadFile(folder + "/" + FileName(version)) : std::nullopt;
    try {
        if (text) return Parse(*text, version);
    } catch (const ContentError& error) {
        Log::Error(error.what());
    }
    return std::nullopt;
}

std::optional<PackageManifest> PackageManifest::LoadCurrent(const std::string& folder) {
    return Load(folder, Trim(ReadFile(folder + "/" + versionFile).value_or("")));
}

std::string PackageManifest::ToXml() const {
    // Every name is plain, so nothing needs escaping.
    std::string xml = fmt::format("<manifest package=\"{}\" version=\"{}\">\n", package, version);
    for (const BundleInfo& bundle : bundles) {
        xml += fmt::format("  <bundle file=\"{}\" size=\"{}\" crc=\"{}\">\n", bundle.file, bundle.size, bundle.crc);
        for (const std::string& path : bundle.assets) xml += fmt::format("    <asset path=\"{}\"/>\n", path);
        xml += "  </bundle>\n";
    }
    return xml + "</manifest>\n";
}

void PackageManifest::RemoveOtherFiles(const std::string& folder) const {
    RemoveFilesBelow(folder, [this](const std::string& file) {
        const bool isListed = std::ranges::count(bundles, file, &BundleInfo::file) > 0;
        // Bundles shared with another version stay if this manifest lists them, so call this on
        // the manifest of the version to keep.
        return !isListed && file != versionFile && file != FileName(version);
    });
}

std::string BuiltInPackageFolder(const std::string& assetsFolder) {
    return assetsFolder + "/package";
}

}  // namespace ember
