/*
 * Finds the node that a pointer gesture is meant for. A hit test walks the scene from the root,
 * carrying each parent's transform and sorting down, and gives the frontmost node that stops the
 * pointer; from there a second search climbs the parents to one that takes the gesture. Both look
 * only at running components.
 */
#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/groups.h"
#include "engine/graphics/view/view.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

// `PointerTarget` is a second base beside `Component`, so it takes a dynamic cast to find out
// whether a component has it.
template <class Test>
bool HasTarget(const Node& node, const Test& test) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        const auto* target = dynamic_cast<const PointerTarget*>(component.get());
        return target && component->IsRunning() && test(*target);
    });
}

template <class T>
const T* GetEnabled(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// The inverse of a flattened transform would put every point on the pivot.
bool Contains(const Transform& world, const Rect& rect, Vec2 point) {
    return world.Bounds(rect).Contains(point) && rect.Contains(world.Inverse().Point(point));
}

/// Walks the tree in drawing order, keeping the last of the frontmost nodes under a point of the world.
struct Search {
    void Visit(Node& node, const Transform& parentWorld, Sorting sorting) {
        const CanvasGroup* group = GetEnabled<CanvasGroup>(node);
        // The children are skipped along with the node.
        if (group && !group->blocksPointer) return;
        const Transform world = parentWorld * node.LocalTransform();
        const bool inside = Contains(world, node.LocalRect(), point);
        // Only a clipper hides its children outside its own rectangle. Children of other nodes may
        // stick out of them, so the walk goes on even when the point misses the parent.
        if (!inside && GetEnabled<Clipper>(node)) return;

        sorting = node.sorting.value_or(sorting);
        const auto stops = [](const PointerTarget& target) { return target.StopsPointer(); };
        // Equal sorting goes to the later node, which is drawn on top. A child therefore wins over
        // its parent, and the second of two overlapping siblings over the first, unless a sorting
        // of their own says otherwise.
        if (inside && (!found || sorting >= foundSorting) && HasTarget(node, stops)) {
            found = &node;
            foundSorting = sorting;
        }
        for (const auto& child : node.Children()) {
            if (child->IsActive()) Visit(*child, world, sorting);
        }
    }

    Vec2 point;
    Node* found = nullptr;
    Sorting foundSorting;
};

}  // namespace

Node* HitTest(Vec2 screenPoint) {
    Search search{App<View>().ScreenToWorld(screenPoint)};
    search.Visit(App<Scene>().Root(), {}, {});
    return search.found;
}

// A null `from` is allowed and gives null, so the result of a hit test can be passed straight in.
Node* FindTaker(Node* from, Gesture gesture) {
    const auto takes = [gesture](const PointerTarget& target) { return target.Takes(gesture); };
    while (from && !HasTarget(*from, takes)) from = from->Parent();
    return from;
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
    return node.WorldTransform().Inverse().Point(App<View>().ScreenToWorld(screenPoint));
}

Vec2 ScreenCenter(const Node& node) {
    return App<View>().WorldToScreen(node.WorldRect().Center());
}

}  // namespace ember
