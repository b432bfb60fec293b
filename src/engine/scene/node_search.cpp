/*
 * Searches breadth first, so a nearer match wins over a deeper one. The first id of the path is
 * matched here and the rest by a recursive call below that node.
 */
#include "engine/scene/node_search.h"

namespace ember {

Node* FindBelow(const Node& from, std::string_view path, const std::function<bool(Node&)>& accept) {
    const size_t slash = path.find('/');
    const std::string_view id = path.substr(0, slash);
    std::vector<const Node*> parents{&from};
    for (size_t next = 0; next < parents.size(); ++next) {
        for (const auto& child : parents[next]->Children()) {
            // Appending while looping is what makes `parents` a queue; the loops hold an index and
            // a child list, which its growth leaves intact.
            if (child->ChildCount() > 0) parents.push_back(child.get());
            if (child->id != id) continue;
            if (slash == std::string_view::npos) {
                if (accept(*child)) return child.get();
            } else if (Node* found = FindBelow(*child, path.substr(slash + 1), accept)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace ember
