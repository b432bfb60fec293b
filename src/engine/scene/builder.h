#pragma once

#include <memory>

#include "engine/scene/blueprint.h"

namespace ember {

/// Makes nodes from blueprints and binds their components' fields. Throws `ContentError`.
class Builder {
public:
    /// The result stands outside the scene, so none of it has been created yet.
    static std::unique_ptr<Node> Build(const Blueprint& blueprint);
    /// Puts a built node into the scene, which creates what is active in it.
    static Node& Attach(std::unique_ptr<Node> built, Node& parent);
    static void CopyPlacement(const Node& from, Node& to);

private:
    static std::unique_ptr<Node> MakeNodes(const Blueprint& blueprint);
    static void BindFields(Node& node);
    static void FinishBinding(Node& node);
};

}  // namespace ember
