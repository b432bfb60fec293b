#pragma once

#include "engine/input/pointer_target.h"
#include "engine/scene/node.h"

namespace ember {

/// The frontmost node that stops the pointer at a screen point; null when there is none.
Node* HitTest(Vec2 screenPoint);
/// `from` or its nearest ancestor with a running component that takes the gesture; null when there is none.
Node* FindTaker(Node* from, Gesture gesture);

/// Between screen pixels and a node's own space.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 ScreenCenter(const Node& node);

}  // namespace ember
