#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/package/bundle.h"

namespace ember {

/// The downloaded bundles of a package.
class BundleCache {
public:
    /// With no folder they are kept in memory, for this run only.
    explicit BundleCache(std::string folder = {}) : folder(std::move(folder)) {}

    /// A file from an earlier run counts only when it still has the right size and CRC.
    bool Has(const BundleInfo& bundle);
    /// Takes bytes that match the bundle. False when they cannot be written.
    [[nodiscard]] bool Put(const BundleInfo& bundle, const std::string& bytes);
    BundleFile Locate(const BundleInfo& bundle) const;

    const std::string& Folder() const { return folder; }

private:
    std::string PathOf(const BundleInfo& bundle) const { return folder + "/" + bundle.file; }

    std::string folder;
    /// Those that this run has checked, by file name.
    std::map<std::string, BundleFile> checked;
};

}  // namespace ember
