#include "engine/package/bundle_cache.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/storage/files.h"

namespace ember {

namespace {

/// A folder at the bundle's name, which no rename replaces, would keep the bundle out for good: it is moved aside, as
/// everything here can be fetched again.
bool PutInPlace(const std::string& draft, const std::string& path) {
    if (std::rename(draft.c_str(), path.c_str()) == 0) return true;
    if (errno != EISDIR || !MoveAside(path)) return false;
    Log::Warning(path + " was not a file, and has been moved aside");
    return std::rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace

bool BundleCache::Has(const BundleInfo& bundle) {
    const auto known = checked.find(bundle.file);
    if (known != checked.end() && known->second.info.crc == bundle.crc) return true;
    if (folder.empty() || !bundle.MatchesFile(PathOf(bundle))) return false;
    checked[bundle.file] = {bundle, PathOf(bundle)};
    return true;
}

std::string BundleCache::DraftOf(const BundleInfo& bundle) {
    if (folder.empty() && !draftFolder) draftFolder = std::make_shared<TemporaryFolder>();
    const std::string& where = folder.empty() ? draftFolder->Path() : folder;
    // A name that something else holds, a link say, is passed by: the draft is never made through it.
    std::string draft;
    while (draft.empty() || IsNameTaken(draft))
        draft = fmt::format("{}/{}.{}{}", where, bundle.file, ++draftCount, draftEnd);
    return draft;
}

bool BundleCache::Put(const BundleInfo& bundle, const std::string& draft) {
    if (folder.empty()) {
        auto bytes = ReadFile(draft);
        RemoveFile(draft);
        if (!bytes) return false;
        checked[bundle.file] = {.info = bundle, .bytes = std::make_shared<std::string>(std::move(*bytes))};
        return true;
    }
    // The draft lies beside the bundle, so this replaces an old file in one step. Only a file that we made is put in
    // place, and only in our own folder: a link planted in either place would make the bundle a file of anyone's.
    const bool isOurs = IsPlainFile(draft) && IsPlainFolder(folder);
    if (!isOurs || !PutInPlace(draft, PathOf(bundle))) {
        RemoveFile(draft);
        return false;
    }
    checked[bundle.file] = {bundle, PathOf(bundle)};
    return true;
}

void BundleCache::ClearTheWay() const {
    if (folder.empty()) return;
    // Whatever stands in the place of the folder or of the one above it, a link or a file, would keep every download
    // out for good. The bundles can all be fetched again.
    for (const std::string& way : {std::filesystem::path(folder).parent_path().string(), folder}) {
        if (!IsPlainFolder(way) && MoveAside(way)) Log::Warning(way + " was not a folder, and has been moved aside");
    }
}

void BundleCache::RemoveDrafts() const {
    if (folder.empty()) return;
    // A link is no draft of ours; making a draft never goes through it.
    RemoveFilesBelow(folder, [](const std::string& file) { return file.ends_with(draftEnd); });
}

BundleFile BundleCache::Locate(const BundleInfo& bundle) const {
    return checked.at(bundle.file);
}

}  // namespace ember
