#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/xml_element.h"
#include "engine/scene/component_types.h"

namespace ember {

/// A node as its file describes it, with templates and styles worked in, ready to be built many times.
struct Blueprint {
    /// Reads everything but the children from an element that needs no more expanding.
    explicit Blueprint(XmlElement expanded);

    /// Holds the attributes that are left for the components.
    XmlElement element;
    std::vector<const ComponentTypes::Type*> components;
    std::vector<Blueprint> children;

    std::string id;
    Vec2 position{0, 0};
    Vec2 sizeDelta{0, 0};
    Vec2 scale{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    float rotation = 0;
    std::optional<Sorting> sorting;
    bool active = true;
    bool enabled = true;

private:
    template <class T>
    void Take(std::string_view name, T& value);
    void ReadComponents();
    void ReadAnchor();
    void ReadRectangle();
    void ReadScale();
    void ReadSorting();
};

}  // namespace ember
