/*
 * Serves reads by path from a manifest's bundles. The constructor gives each bundle a slot and
 * maps each asset path to its slot's index; Read and OpenAhead fill a slot through the decryption
 * hook, and CloseBundles empties them all again.
 */
#include "engine/package/bundled_content.h"

#include <algorithm>

namespace ember {
namespace {

class NoDecryption final : public DecryptionHook {
public:
    std::unique_ptr<Bundle> Open(const BundleFile& file) const override {
        return Bundle::Open(file, Bundle::headerSize);
    }
    Routine OpenAsync(BundleFile file, std::unique_ptr<Bundle>& opened) const override {
        return Bundle::OpenAsync(std::move(file), Bundle::headerSize, opened);
    }
};

}  // namespace

BundledContent::BundledContent(const PackageManifest& manifest, const Locate& locate,
                               std::shared_ptr<const DecryptionHook> hook)
    : decryption(hook ? std::move(hook) : std::make_shared<NoDecryption>()) {
    for (const BundleInfo& bundle : manifest.bundles) {
        // `slots.size()` is the index that the slot pushed below will get. A path listed in two
        // bundles belongs to the later one.
        for (const std::string& path : bundle.assets) slotOfPath[path] = slots.size();
        slots.push_back({locate(bundle)});
    }
}

std::optional<std::string> BundledContent::Read(std::string_view path) const {
    const auto found = slotOfPath.find(path);
    if (found == slotOfPath.end()) return std::nullopt;
    const Slot& slot = slots[found->second];
    // A bundle that fails to open leaves the slot empty, so the next read tries it again.
    if (!slot.open) slot.open = decryption->Open(slot.file);
    return slot.open ? slot.open->Read(found->first) : std::nullopt;
}

std::vector<std::string> BundledContent::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(slotOfPath.size());
    for (const auto& [path, slot] : slotOfPath) paths.push_back(path);
    return paths;
}

Routine BundledContent::OpenAhead(std::string prefix) {
    const auto isWanted = [&prefix](const std::string& path) { return path.starts_with(prefix); };
    for (Slot& slot : slots) {
        if (slot.open || std::ranges::none_of(slot.file.info.assets, isWanted)) continue;
        // The routine writes to the slot when it ends; the reference holds because `slots` never
        // grows after construction.
        co_await decryption->OpenAsync(slot.file, slot.open);
    }
}

void BundledContent::CloseBundles() {
    for (Slot& slot : slots) slot.open.reset();
}

}  // namespace ember
