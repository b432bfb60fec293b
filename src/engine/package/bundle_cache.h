#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/package/bundle.h"

namespace ember {

class TemporaryFolder;

/// The downloaded bundles of a package. A download is written to a draft as it arrives, and only a draft that has been
/// checked becomes the bundle, so that a bundle of any size passes through memory in small blocks.
class BundleCache {
public:
    /// With no folder they are kept in memory, for this run only, and their drafts go to a temporary folder.
    explicit BundleCache(std::string folder = {}) : folder(std::move(folder)) {}

    /// A file from an earlier run counts only when it still has the right size and CRC.
    bool Has(const BundleInfo& bundle);
    /// Where to write a download of the bundle. Each call gives another, so that a download that was given up and is
    /// still winding down never shares its file with the next.
    std::string DraftOf(const BundleInfo& bundle);
    /// Makes a draft that matches the bundle the bundle. False when it cannot, and the draft is gone either way.
    [[nodiscard]] bool Put(const BundleInfo& bundle, const std::string& draft);
    /// Moves aside what stands where the folder should be, so that downloads can be kept.
    void ClearTheWay() const;
    /// Removes the drafts that an earlier run left when it was stopped.
    void RemoveDrafts() const;
    BundleFile Locate(const BundleInfo& bundle) const;

    const std::string& Folder() const { return folder; }

private:
    static constexpr const char* draftEnd = ".part";

    std::string PathOf(const BundleInfo& bundle) const { return folder + "/" + bundle.file; }

    std::string folder;
    std::shared_ptr<TemporaryFolder> draftFolder;
    int draftCount = 0;
    /// Those that this run has checked, by file name.
    std::map<std::string, BundleFile> checked;
};

}  // namespace ember
