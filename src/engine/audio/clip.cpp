/*
 * Resolves sound names to light handles that point at one shared string for each name.
 */
#include "engine/audio/clip.h"

#include <fmt/core.h>

#include <set>

#include "engine/assets/content.h"
#include "engine/core/lifetime.h"

namespace ember {
namespace {

struct ClipNames {
    std::set<std::string, std::less<>> found;
};

std::string PathOf(std::string_view name) {
    return fmt::format("sound/{}.ogg", name);
}

}  // namespace

Clip Clip::Find(std::string_view name) {
    auto& found = App<ClipNames>().found;
    Clip clip;
    // Nodes of a set never move, so the pointer stays valid and equal names compare equal by
    // address. A missing name is not remembered, so it can still be found after a later mount.
    if (found.contains(name) || !App<Content>().List(PathOf(name)).empty()) clip.name = &*found.emplace(name).first;
    return clip;
}

std::string Clip::Path() const {
    return PathOf(Name());
}

bool ParseField(std::string_view name, Clip& value) {
    value = Clip::Find(name);
    return value || name.empty();
}

}  // namespace ember
