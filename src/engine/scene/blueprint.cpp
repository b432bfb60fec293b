/*
 * Turns one fully expanded element into the values a node is built from. Each Read step takes the
 * attributes it understands off the element, so that what remains belongs to the components. The
 * anchor must be read before the rectangle, which depends on the anchors and the pivot.
 */
#include "engine/scene/blueprint.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/lifetime.h"

namespace ember {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr AnchorPreset anchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

}  // namespace

template <class T>
void Blueprint::Take(std::string_view name, T& value) {
    // A value whose attribute is absent keeps the default it came with.
    element.Read(name, value);
    std::erase_if(element.attributes, [&](const XmlElement::Attribute& attribute) { return attribute.name == name; });
}

Blueprint::Blueprint(XmlElement expanded) : element(std::move(expanded)) {
    Take("id", id);
    Take("active", active);
    Take("enabled", enabled);
    Take("rotation", rotation);
    ReadComponents();
    ReadAnchor();
    ReadRectangle();
    ReadScale();
    ReadSorting();
}

void Blueprint::ReadComponents() {
    const ComponentTypes& types = App<ComponentTypes>();
    const auto* tagged = types.FindTag(element.tag);
    if (!tagged) element.Fail(fmt::format("<{}> is neither a tag nor a template", element.tag));
    // The tag's own components come first, then those named in the attribute; the builder makes
    // and binds them in this order.
    components = *tagged;

    std::vector<std::string> names;
    Take("component", names);
    for (const std::string& name : names) {
        components.push_back(types.Find(name));
        if (!components.back()) element.Fail(fmt::format("there is no component '{}'", name));
    }
}

void Blueprint::ReadAnchor() {
    std::string name = "center";
    Take("anchor", name);
    const auto* preset = std::ranges::find(anchorPresets, name, &AnchorPreset::name);
    if (preset == std::end(anchorPresets)) element.FailValue("anchor", name);
    anchorMin = preset->min;
    anchorMax = preset->max;
    // The pivot follows the anchor unless given: fill-top spans (0, 1) to (1, 1), so its pivot is
    // (0.5, 1).
    pivot = (anchorMin + anchorMax) * 0.5f;
    Take("pivot", pivot);
}

void Blueprint::ReadRectangle() {
    Insets margin;
    Take("pos", position);
    Take("size", sizeDelta);
    Take("margin", margin);
    const Vec2 low{margin.left, margin.bottom};
    const Vec2 high{margin.right, margin.top};
    for (const int axis : {0, 1}) {
        if (anchorMin[axis] == anchorMax[axis]) continue;
        // On a stretched axis the margins replace the size and shift the position. With left 10,
        // right 30 and pivot 0.5, the size becomes -40 and the position moves by -10: in a parent
        // 100 wide, the node spans 10 to 70.
        sizeDelta[axis] = -(low[axis] + high[axis]);
        position[axis] += Lerp(low[axis], -high[axis], pivot[axis]);
    }
}

void Blueprint::ReadScale() {
    std::string text = "1";
    Take("scale", text);
    if (text == "px") {
        scale = Vec2(1 / pixelsPerUnit);
    } else if (!ParseField(text, scale)) {
        element.FailValue("scale", text);
    }
}

void Blueprint::ReadSorting() {
    if (!element.Find("layer")) {
        if (element.Find("order")) element.Fail("'order' needs a 'layer'");
        return;
    }
    // Sorting comes into being only here, so a node without a layer has none.
    Take("layer", sorting.emplace().layer);
    Take("order", sorting->order);
}

}  // namespace ember
