/*
 * Looks files up through a stack of sources, with the base at the front and later mounts behind
 * it. Both ways of adding a source raise the revision, which SpriteIndex compares to decide when
 * to reload.
 */
#include "engine/assets/content.h"

#include <set>

namespace ember {

std::optional<std::string> MemoryContent::Read(std::string_view path) const {
    const auto file = files.find(path);
    return file == files.end() ? std::nullopt : std::optional(file->second);
}

std::vector<std::string> MemoryContent::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const auto& [path, bytes] : files) paths.push_back(path);
    return paths;
}

void Content::SetBase(std::shared_ptr<ContentSource> source) {
    // There is a front element from the start, because the member begins with an empty
    // MemoryContent.
    sources.front() = std::move(source);
    ++revision;
}

void Content::Mount(std::unique_ptr<ContentSource> source) {
    sources.push_back(std::move(source));
    ++revision;
}

std::optional<std::string> Content::Read(std::string_view path) const {
    // Goes from the newest mount back to the base, so the first hit is the one that hides the
    // others.
    for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
        if (auto bytes = (*source)->Read(path)) return bytes;
    }
    return std::nullopt;
}

std::vector<std::string> Content::List(std::string_view prefix) const {
    // The set both sorts the paths and merges one that several sources offer.
    std::set<std::string> paths;
    for (const auto& source : sources) {
        for (std::string& path : source->Paths()) {
            if (path.starts_with(prefix)) paths.insert(std::move(path));
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace ember
