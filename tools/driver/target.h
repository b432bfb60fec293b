#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// A path to something in the scene: a class, or `@` and an id, followed by fields, as in "SwordUI[1].forgeBtn".
/// A step that is not a field names a descendant by its id.
class Target {
public:
    /// Throws `DriverError` when the path is malformed.
    explicit Target(std::string_view path);

    /// The node or component; null when it is not there now. Throws `DriverError` for a name that means nothing.
    Object* Resolve() const;
    bool IsShown() const;

private:
    struct Step {
        std::string name;
        size_t index = 0;
    };

    static Step ParseStep(std::string_view text);
    Object* FindFirst() const;
    Object* MatchFirst(Node& node) const;
    static Object* Follow(Object& from, const Step& step);

    std::vector<Step> steps;
    /// Whether each class met so far is the first step's. Naming a class is too slow to do in every frame.
    mutable std::map<std::type_index, bool> isFirstClass;
};

/// The node itself, or a component's.
Node& NodeOf(Object& object);
/// The ids from the top of the tree down.
std::string PathOf(const Node& node);
/// Active, and neither faded out nor scaled to nothing.
bool IsShown(const Node& node);

}  // namespace ember
