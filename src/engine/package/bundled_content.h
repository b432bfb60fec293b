#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/content.h"
#include "engine/package/package_hooks.h"

namespace ember {

/// The files of a manifest. Each bundle is checked and opened when something is first read from it.
class BundledContent final : public ContentSource {
public:
    using Locate = std::function<BundleFile(const BundleInfo&)>;

    /// With no `decryption`, bundles are read as the content build writes them.
    BundledContent(const PackageManifest& manifest, const Locate& locate,
                   std::shared_ptr<const DecryptionHook> decryption);

    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> Paths() const override;

    /// Opens the bundles that hold paths with this prefix, without holding up a frame.
    Routine OpenAhead(std::string prefix);
    /// Frees the open bundles. What was loaded from them stays, and they open again when needed.
    void CloseBundles();

private:
    struct Slot {
        BundleFile file;
        mutable std::unique_ptr<Bundle> open;
    };

    std::shared_ptr<const DecryptionHook> decryption;
    std::vector<Slot> slots;
    std::map<std::string, size_t, std::less<>> slotOfPath;
};

}  // namespace ember
