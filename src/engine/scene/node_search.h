#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace ember {

/// The nearest node below `from` at a path of ids, each at any depth, that `accept` takes; null when there is none.
Node* FindBelow(const Node& from, std::string_view path, const std::function<bool(Node&)>& accept);

/// Calls `visit` on `from` and every node below it, parents first. It must not change the tree.
template <class Visit>
void ForEachNode(Node& from, const Visit& visit) {
    visit(from);
    for (const auto& child : from.Children()) ForEachNode(*child, visit);
}

}  // namespace ember
