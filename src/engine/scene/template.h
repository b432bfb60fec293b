#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace ember {

/// A piece of scene from content/templates/ that the game makes copies of. It may be empty.
class Template {
public:
    Template() = default;
    /// Empty when there is no template of that name.
    static Template Find(std::string_view name);

    explicit operator bool() const { return blueprint != nullptr; }

    /// Builds a copy as the last child of `parent`. If that makes it active, it is created inside this call.
    Node& Instantiate(Node& parent) const;
    /// The same, giving the copy's `T`; empty when it has none.
    template <class T>
    Ref<T> Instantiate(Node& parent) const {
        return Instantiate(parent).Get<T>();
    }
    /// A copy that is never created and gets no hooks, for reading the template's fields. It lasts for the run.
    Node& Prototype() const;

private:
    const Blueprint* blueprint = nullptr;
};

bool ParseField(std::string_view name, Template& value);

/// Builds `original` again from its file, under `parent`, in the placement that it has now.
Node& Duplicate(const Node& original, Node& parent);

}  // namespace ember
