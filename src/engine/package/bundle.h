#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/package/package_manifest.h"
#include "engine/scene/routine.h"

struct zip;

namespace ember {

/// Where a bundle's bytes are, and what they must be.
struct BundleFile {
    BundleInfo info;
    std::string loadPath;
    /// Set instead of the path for a download that is kept only in memory.
    std::shared_ptr<const std::string> bytes;
};

/// An open bundle: a zip archive behind a header.
class Bundle {
public:
    static constexpr size_t headerSize = 32;

    /// The bytes of a bundle file that holds these files. The same files always give the same bytes.
    static std::string Pack(const std::map<std::string, std::string>& files);

    /// Reads the archive that starts `offset` bytes into the file. Null, and logged, when the file is missing or does
    /// not have the manifest's size and CRC.
    static std::unique_ptr<Bundle> Open(const BundleFile& file, size_t offset);
    /// The same, reading and checking on another thread.
    static Routine OpenAsync(BundleFile file, size_t offset, std::unique_ptr<Bundle>& opened);

    std::optional<std::string> Read(const std::string& path) const;

private:
    struct Discard {
        void operator()(zip* archive) const;
    };

    std::shared_ptr<const std::string> bytes;
    std::unique_ptr<zip, Discard> archive;
};

}  // namespace ember
