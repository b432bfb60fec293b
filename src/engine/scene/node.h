#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ember {

class Component;
struct Blueprint;

/// From back to front. `UI` is for marks in the world, such as health bars; `Canvas` is the interface itself.
enum class SortingLayer { Background, Ground, Default, Effects, UI, Canvas, Overlay, System };

/// Where a node and its descendants are drawn: by layer, then by order, then as they stand in the tree.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

/// A place in the scene tree: a rectangle with a position, which owns its components and its children.
class Node final : public Object {
public:
    explicit Node(std::string id);
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string id;
    /// Empty: as the parent.
    std::optional<Sorting> sorting;

    // The tree. A destroyed child leaves its parent's list at once, so do not destroy while walking `Children`.

    /// Null only for the scene's root.
    Node* Parent() const { return parent; }
    std::span<const std::unique_ptr<Node>> Children() const { return children; }
    size_t ChildCount() const { return children.size(); }
    Node& Child(size_t index) const { return *children.at(index); }
    Node& AddChild(std::string id);
    /// Makes this the last child of `newParent`, with its local placement unchanged.
    void SetParent(Node& newParent);
    void MoveToEnd();
    bool IsWithin(const Node& ancestor) const;
    /// The nearest descendant at a path of ids such as "hub/closeBtn", each of which may lie at any depth.
    Node* Find(std::string_view path);

    // Life cycle.

    /// Runs the creation, enable and disable hooks of the components that this wakes or hides, before it returns.
    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    /// Active, under active ancestors, and not destroyed.
    bool IsActive() const { return active; }
    /// Takes the node and its descendants out of play now, and frees them at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// Moves the node to the top of the tree, where the next scene leaves it alone.
    void KeepAcrossScenes();

    // Components.

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The `T` of this node or of its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }
    /// The first `T` of this node or its descendants, active or not.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) match = children[i]->GetInChildren<T>();
        return match;
    }

    // Placement. The anchors are shares of the parent's rectangle; where they differ, the node stretches with it.

    /// Of the pivot, from the anchor.
    Vec2 position{0, 0};
    /// Degrees counter-clockwise.
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};

    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The node's own rectangle, around its pivot.
    Rect LocalRect() const;
    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return position + AnchorPoint(); }
    void SetLocalPosition(Vec2 value) { position = value - AnchorPoint(); }
    Transform LocalTransform() const { return Transform::From(LocalPosition(), rotation, scale); }

    Transform WorldTransform() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 value);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    Sorting EffectiveSorting() const;

    /// What the node was built from; null for one made by code.
    const Blueprint* Source() const { return source; }

private:
    friend class Builder;
    friend class Scene;

    Vec2 AnchorPoint() const;
    Vec2 Stretch() const;
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& changed);
    void MarkSubtreeDestroyed();
    void NotifyResized();
    void NotifyChildrenChanged();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    const Blueprint* source = nullptr;
    /// What the size adds to the span between the anchors.
    Vec2 sizeDelta{0, 0};
    bool activeSelf = true;
    bool active = false;
    bool keptAcrossScenes = false;
};

}  // namespace ember
