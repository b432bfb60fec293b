/*
 * Turns a textual path into a live node or component, and tells whether it is on the screen. The
 * constructor only parses; the scene is searched anew at each `Resolve`, so one target can be
 * asked again in frame after frame. `FindFirst` searches the whole tree for the first step, and
 * `Follow` then goes from object to object through link fields or descendants' ids. Null means
 * that the thing is absent for now, while a throw means that the path itself makes no sense.
 */
#include "driver/target.h"

#include <fmt/core.h>

#include "driver/driver_error.h"
#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/groups.h"
#include "engine/scene/component_types.h"
#include "engine/scene/node_search.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

/// Finds the link of one name among the fields that it is shown.
struct LinkFinder final : FieldVisitor {
    explicit LinkFinder(std::string_view wanted) : wanted(wanted) {}

    void Visit(std::string_view, const ValueField&) override {}
    void Visit(std::string_view name, const LinkField& field) override {
        // The first match stays, so the order in which `Follow` shows the components decides
        // between equal names.
        if (!found && name == wanted) found = field;
    }

    std::string_view wanted;
    std::optional<LinkField> found;
};

}  // namespace

Node& NodeOf(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) return component->GetNode();
    return dynamic_cast<Node&>(object);
}

std::string PathOf(const Node& node) {
    // The root is left out of its descendants' paths, and a node without an id adds nothing: root,
    // "Main", "", "Btn" gives "Main/Btn".
    const std::string above = node.Parent() && node.Parent()->Parent() ? PathOf(*node.Parent()) : "";
    return above.empty() || node.id.empty() ? above + node.id : above + "/" + node.id;
}

bool IsShown(const Node& node) {
    if (!node.IsActive() || node.scale.x == 0 || node.scale.y == 0) return false;
    const CanvasGroup* group = node.Get<CanvasGroup>();
    // Only an enabled group can hide its node.
    if (group && group->IsEnabled() && group->alpha <= 0) return false;
    return !node.Parent() || IsShown(*node.Parent());
}

Target::Target(std::string_view path) {
    for (const std::string_view step : Split(path, '.')) steps.push_back(ParseStep(step));
}

Target::Step Target::ParseStep(std::string_view text) {
    const size_t open = text.find('[');
    // A step without brackets means index 0; an empty optional marks a malformed index.
    std::optional<size_t> index = 0;
    if (open != std::string_view::npos) {
        // For "Btn[12]", `open` is 3 and the size 7, so 7 - 3 - 2 = 2 characters are parsed: "12".
        index = text.ends_with(']') ? ParseNumber<size_t>(text.substr(open + 1, text.size() - open - 2)) : std::nullopt;
    }
    if (text.empty() || open == 0 || !index) throw DriverError(fmt::format("'{}' is not a step of a target", text));
    return {std::string(text.substr(0, open)), *index};
}

Object* Target::Resolve() const {
    Object* object = FindFirst();
    for (size_t i = 1; object && i < steps.size(); ++i) object = Follow(*object, steps[i]);
    return object;
}

bool Target::IsShown() const {
    Object* object = Resolve();
    auto* component = dynamic_cast<Component*>(object);
    // A disabled graphic is not shown even on a shown node. Other components are judged by their
    // node alone.
    if (component && component->AsGraphic() && !component->IsEnabled()) return false;
    return object && ember::IsShown(NodeOf(*object));
}

Object* Target::FindFirst() const {
    const Step& first = steps.front();
    // An id counts as known from the start, so one that is nowhere gives null. A class must be
    // registered or be met on some node, or else the search throws.
    bool isKnown = first.name.starts_with('@') || App<ComponentTypes>().Find(first.name);
    size_t shownCount = 0;
    Object* found = nullptr;
    ForEachNode(App<Scene>().Root(), [&](Node& node) {
        // Inactive nodes are matched only while the name is unknown, to learn that the class
        // exists. Once the target is found, the rest of the walk does nothing.
        Object* match = found || (isKnown && !node.IsActive()) ? nullptr : MatchFirst(node);
        if (!match) return;
        isKnown = true;
        // Only shown matches are counted: if the first of three is hidden, index 1 means the
        // third.
        if (ember::IsShown(node) && shownCount++ == first.index) found = match;
    });
    if (!isKnown) throw DriverError(fmt::format("there is no component '{}'", first.name));
    return found;
}

Object* Target::MatchFirst(Node& node) const {
    const std::string_view name = steps.front().name;
    if (name.starts_with('@')) return node.id == name.substr(1) ? &node : nullptr;
    for (const auto& component : node.Components()) {
        const Component& candidate = *component;
        const auto [entry, isNew] = isFirstClass.try_emplace(typeid(candidate));
        if (isNew) entry->second = TypeName(typeid(candidate)) == name;
        if (entry->second) return component.get();
    }
    return nullptr;
}

Object* Target::Follow(Object& from, const Step& step) {
    Node& node = NodeOf(from);
    LinkFinder finder(step.name);
    // The component's own fields come before its siblings', and both before any descendant's id.
    if (auto* component = dynamic_cast<Component*>(&from)) component->VisitFields(finder);
    for (const auto& sibling : node.Components()) sibling->VisitFields(finder);
    if (finder.found) return finder.found->At(step.index);

    std::vector<Node*> named;
    // Descendants at any depth are taken, hidden ones too, unlike in the first step.
    ForEachNode(node, [&](Node& candidate) {
        if (candidate.id == step.name && &candidate != &node) named.push_back(&candidate);
    });
    if (named.empty()) throw DriverError(fmt::format("{} has no '{}'", TypeName(typeid(from)), step.name));
    // The name exists but has too few bearers at present, which is absence and not an error.
    return step.index < named.size() ? named[step.index] : nullptr;
}

}  // namespace ember
