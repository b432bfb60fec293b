#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// The tree of everything in play, and the hooks that keep it running: `App<Scene>()`.
class Scene {
public:
    Scene();
    ~Scene();

    Node& Root() const { return *root; }
    /// The first `T` anywhere, active or not.
    template <class T>
    T* Find() const {
        return root->GetInChildren<T>();
    }
    size_t NodeCount() const;

    /// Replaces every node that is not kept across scenes with content/scenes/NAME.xml, at the end of this frame.
    void Load(std::string name) { requested = std::move(name); }
    /// The scene in play; empty before the first.
    const std::string& Name() const { return name; }

    /// Calls `visit` on each component that is running now, in tree order.
    void ForEachRunning(const std::function<void(Component&)>& visit) const;

    // The frame's phases, for `Application`.
    void RunStepHooks();
    void RunFrameHooks();
    void FinishFrame();
    /// Destroys everything, kept or not.
    void Clear();

private:
    friend class Component;
    friend class Node;

    void StartNewcomers();
    void RunHooks(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted,
                  bool Component::*listed);
    void FreeDestroyed();
    void LoadRequested();

    std::unique_ptr<Node> root;
    std::vector<std::unique_ptr<Node>> destroyed;
    std::vector<Ref<Component>> newcomers;
    std::vector<Ref<Component>> frameList;
    std::vector<Ref<Component>> stepList;
    std::string name;
    std::optional<std::string> requested;
};

}  // namespace ember
