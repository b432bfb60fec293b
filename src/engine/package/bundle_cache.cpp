#include "engine/package/bundle_cache.h"

#include "engine/storage/files.h"

namespace ember {

bool BundleCache::Has(const BundleInfo& bundle) {
    const auto known = checked.find(bundle.file);
    if (known != checked.end() && known->second.info.crc == bundle.crc) return true;
    if (folder.empty() || !bundle.Matches(ReadFile(PathOf(bundle)).value_or(""))) return false;
    checked[bundle.file] = {bundle, PathOf(bundle)};
    return true;
}

bool BundleCache::Put(const BundleInfo& bundle, const std::string& bytes) {
    if (folder.empty()) {
        checked[bundle.file] = {.info = bundle, .bytes = std::make_shared<std::string>(bytes)};
        return true;
    }
    if (!WriteFile(PathOf(bundle), bytes)) return false;
    checked[bundle.file] = {bundle, PathOf(bundle)};
    return true;
}

BundleFile BundleCache::Locate(const BundleInfo& bundle) const {
    return checked.at(bundle.file);
}

}  // namespace ember
