/*
 * Looks up component types and tags by name, giving null for an unknown one.
 */
#include "engine/scene/component_types.h"

namespace ember {

// A name added twice keeps its first entry. Map entries never move, so the pointers in `tags` stay
// valid.
void ComponentTypes::Add(Type type) {
    const std::string name = type.name;
    types.emplace(name, std::move(type));
}

const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

const std::vector<const ComponentTypes::Type*>* ComponentTypes::FindTag(std::string_view tag) const {
    const auto found = tags.find(tag);
    return found == tags.end() ? nullptr : &found->second;
}

}  // namespace ember
