/*
 * Keeps the scene tree: which node owns which, what is active and where things lie. Nodes enter
 * and leave a parent through `Adopt` and `Detach`, which also tell the parent's components.
 * `RefreshActive` then brings flags and hooks in line with the new place. Destroyed nodes move to
 * the scene's `destroyed` list, so their memory outlasts the hooks that still run on them.
 * Placement is worked out from the parents at each call, with nothing cached.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/lifetime.h"
#include "engine/scene/node_search.h"
#include "engine/scene/scene.h"

namespace ember {

Node::Node(std::string id) : id(std::move(id)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string childId) {
    return Adopt(std::make_unique<Node>(std::move(childId)));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    // A node added under a destroyed parent is destroyed too, and marking it before the refresh
    // keeps it from becoming active.
    if (IsDestroyed()) adopted.MarkSubtreeDestroyed();
    NotifyChildrenChanged();
    if (adopted.Stretch() != Vec2{0, 0}) adopted.NotifyResized();
    // Last, so that creation hooks find the node linked and sized.
    adopted.RefreshActive();
    return adopted;
}

/// The parent stays known, so that a destroyed node's place can still be read.
std::unique_ptr<Node> Node::Detach() {
    const auto slot = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*slot);
    parent->children.erase(slot);
    parent->NotifyChildrenChanged();
    return self;
}

void Node::SetParent(Node& newParent) {
    // Refuses to put a node inside itself or its own branch. The root's whole tree lies within the
    // root, so moving the root there also ends here, before `Detach` reads its null parent.
    if (IsDestroyed() || newParent.IsWithin(*this)) return;
    // The `active` flag is left alone in between, so a move between two active parents runs no
    // enable or disable hooks.
    newParent.Adopt(Detach());
}

void Node::MoveToEnd() {
    SetParent(*parent);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) {
    return FindBelow(*this, path, [](Node&) { return true; });
}

void Node::SetActive(bool value) {
    if (activeSelf == value || IsDestroyed()) return;
    activeSelf = value;
    if (parent) parent->NotifyChildrenChanged();
    RefreshActive();
}

/// Every flag changes before any hook runs, so that a hook sees the whole branch as it now is.
void Node::RefreshActive() {
    std::vector<Ref<Component>> changed;
    SpreadActive(changed);
    for (const Ref<Component>& component : changed) component->Refresh();
}

void Node::SpreadActive(std::vector<Ref<Component>>& changed) {
    const bool nowActive = activeSelf && !IsDestroyed() && parent && parent->active;
    // Descendants depend on this flag and their own, so an unchanged flag ends the walk: showing a
    // parent skips a child that is itself switched off, with its whole branch.
    if (nowActive == active) return;
    active = nowActive;
    for (const auto& component : components) {
        // Done before any `OnDisable`, and for disabled components too, whose routines would
        // otherwise go on.
        if (!active) component->StopRoutines();
        changed.emplace_back(*component);
    }
    for (const auto& child : children) child->SpreadActive(changed);
}

void Node::Destroy() {
    // The root and nodes not yet attached have no parent and are left as they are.
    if (IsDestroyed() || !parent) return;
    // Marked first, so that a hook that calls `Destroy` again returns at once and `SpreadActive`
    // finds the branch inactive.
    MarkSubtreeDestroyed();
    App<Scene>().destroyed.push_back(Detach());
    RefreshActive();
}

// The check for destruction ends the loop when a hook destroys this node: its children are then
// marked, so `Destroy` would return without removing them.
void Node::DestroyChildren() {
    while (!children.empty() && !IsDestroyed()) children.back()->Destroy();
}

void Node::MarkSubtreeDestroyed() {
    MarkDestroyed();
    for (const auto& component : components) component->MarkDestroyed();
    for (const auto& child : children) child->MarkSubtreeDestroyed();
}

void Node::KeepAcrossScenes() {
    keptAcrossScenes = true;
    Node& root = App<Scene>().Root();
    // Loading a scene looks at the flag on the root's direct children only.
    if (parent != &root) SetParent(root);
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.node = this;
    if (IsDestroyed()) added.MarkDestroyed();
    // On an inactive node this runs no hook; they wait until the node becomes active.
    added.Refresh();
    return added;
}

Vec2 Node::Stretch() const {
    // Anchors (0, 0) and (1, 0.5) in a parent of 200 by 100 give 200 by 50. With a `sizeDelta` of
    // (-20, 0) the size is 180 by 50.
    return anchorMin == anchorMax || !parent ? Vec2{0, 0} : (anchorMax - anchorMin) * parent->Size();
}

Vec2 Node::Size() const {
    return sizeDelta + Stretch();
}

void Node::SetSize(Vec2 size) {
    const Vec2 delta = size - Stretch();
    if (delta == sizeDelta) return;
    sizeDelta = delta;
    NotifyResized();
    if (parent) parent->NotifyChildrenChanged();
}

void Node::NotifyResized() {
    if (IsDestroyed()) return;
    for (const auto& component : components) component->OnResized();
    for (const auto& child : children) {
        // Children whose anchors coincide keep their size when the parent's changes.
        if (child->anchorMin != child->anchorMax) child->NotifyResized();
    }
}

void Node::NotifyChildrenChanged() {
    if (IsDestroyed()) return;
    for (const auto& component : components) component->OnChildrenChanged();
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // A size of (100, 40) with pivot (0, 1) spans (0, -40) to (100, 0).
    return {-pivot * size, (1.0f - pivot) * size};
}

Vec2 Node::AnchorPoint() const {
    if (!parent) return {0, 0};
    // With both anchors at (1, 1), a parent pivot of (0.5, 0.5) and a parent size of (200, 100),
    // this is (100, 50).
    return (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) * parent->Size();
}

Transform Node::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const {
    return parent ? parent->WorldTransform().Point(LocalPosition()) : position;
}

void Node::SetWorldPosition(Vec2 value) {
    SetLocalPosition(parent ? parent->WorldTransform().Inverse().Point(value) : value);
}

float Node::WorldRotation() const {
    return rotation + (parent ? parent->WorldRotation() : 0);
}

void Node::SetWorldRotation(float degrees) {
    rotation = degrees - (parent ? parent->WorldRotation() : 0);
}

Sorting Node::EffectiveSorting() const {
    // The nearest sorting that is set replaces layer and order together.
    if (sorting) return *sorting;
    return parent ? parent->EffectiveSorting() : Sorting{};
}

}  // namespace ember
