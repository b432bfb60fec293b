/*
 * Moves nodes to another parent and duplicates them beside the original.
 */
#include "foundation/utilities/extend_fun.h"

#include "engine/scene/template.h"

namespace ember {

void ExtendFun::SetParent(Node& tf, Node& parent, bool init) {
    // Read before the parent changes, so that the same world placement can be put back afterwards.
    const Vec2 position = tf.WorldPosition();
    const float rotation = tf.WorldRotation();
    tf.SetParent(parent);
    if (init) {
        tf.scale = {1, 1};
        tf.rotation = 0;
        tf.SetLocalPosition({0, 0});
    } else {
        tf.SetWorldPosition(position);
        tf.SetWorldRotation(rotation);
    }
}

Node& ExtendFun::Clone(const Node& go) {
    // `go` must have a parent, since the copy is placed there.
    return Duplicate(go, *go.Parent());
}

}  // namespace ember
