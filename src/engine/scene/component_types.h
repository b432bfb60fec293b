#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace ember {

/// The components that a scene file can name: `App<ComponentTypes>()`.
class ComponentTypes {
public:
    struct Type {
        std::string name;
        std::unique_ptr<Component> (*make)();
    };

    /// Lets `component="Class"` name each of these.
    template <class... Ts>
    void Add() {
        (Add({TypeName(typeid(Ts)), []() -> std::unique_ptr<Component> { return std::make_unique<Ts>(); }}), ...);
    }
    /// Makes `<tag>` a node with these components.
    template <class... Ts>
    void AddTag(const std::string& tag) {
        Add<Ts...>();
        tags[tag] = {Find(TypeName(typeid(Ts)))...};
    }

    const Type* Find(std::string_view name) const;
    const std::vector<const Type*>* FindTag(std::string_view tag) const;

private:
    void Add(Type type);

    std::map<std::string, Type, std::less<>> types;
    std::map<std::string, std::vector<const Type*>, std::less<>> tags{{"node", {}}};
};

}  // namespace ember
