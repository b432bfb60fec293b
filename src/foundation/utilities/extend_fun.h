#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Delays and small operations on nodes. A delay is dropped when its component is hidden or destroyed first.
class ExtendFun {
public:
    static void DelayDoSecond(Component& mono, float delay, Action fun) { mono.After(delay, std::move(fun)); }
    /// With no frames to wait, `fun` runs inside this call.
    static void DelayDoFrame(Component& mono, int delay, Action fun) { mono.AfterFrames(delay, std::move(fun)); }

    /// Keeps the node where it is in the world, unless `init` resets its placement.
    static void SetParent(Node& tf, Node& parent, bool init);
    static Node& Clone(const Node& go);
};

}  // namespace ember
