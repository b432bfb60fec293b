#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// What a manifest says of one bundle.
struct BundleInfo {
    /// Whether these are the bytes of the bundle's file, by their size and CRC.
    bool Matches(std::string_view bytes) const;
    /// The same for a file, read a block at a time, so that no bundle needs to be in memory to be checked.
    bool MatchesFile(const std::string& path) const;
    /// The CRC as eight hexadecimal digits.
    std::string CrcText() const;

    /// It holds a digest of the contents, so one name never stands for two bundles.
    std::string file;
    size_t size = 0;
    uint32_t crc = 0;
    /// The content paths inside.
    std::vector<std::string> assets;
};

/// One version of a package. A package's folder, shipped or remote, holds the file "version", the manifest of that
/// version and its bundles.
struct PackageManifest {
    static constexpr const char* versionFile = "version";

    /// Whether a version or a file name from outside can be trusted to stay inside a folder or a URL's last part.
    static bool IsPlainName(std::string_view name);
    static std::string FileName(std::string_view version);

    /// Throws `ContentError` when the text is malformed, is of another version or names a file that is not plain.
    static PackageManifest Parse(std::string_view text, std::string_view version);
    /// Empty when it is missing or broken.
    static std::optional<PackageManifest> Load(const std::string& folder, std::string_view version);
    /// The one that the folder's version file names.
    static std::optional<PackageManifest> LoadCurrent(const std::string& folder);
    std::string ToXml() const;
    /// Clears a package's folder of the manifests and bundles of other versions.
    void RemoveOtherFiles(const std::string& folder) const;

    std::string package;
    std::string version;
    std::vector<BundleInfo> bundles;
};

/// Where the content build puts the shipped package.
std::string BuiltInPackageFolder(const std::string& assetsFolder);

}  // namespace ember
