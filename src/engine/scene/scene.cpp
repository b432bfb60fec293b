/*
 * Drives components through the frame and swaps scenes. Woken components wait in `newcomers` until
 * `StartNewcomers` runs their start hook and enters them in the step and frame lists. `RunHooks`
 * calls a list and then prunes it. `FinishFrame` frees what was destroyed before it loads a
 * requested scene, so memory is released only once the frame's hooks are done.
 */
#include "engine/scene/scene.h"

#include "engine/core/lifetime.h"
#include "engine/scene/blueprint_library.h"
#include "engine/scene/builder.h"
#include "engine/scene/node_search.h"

namespace ember {

Scene::Scene() : root(std::make_unique<Node>("root")) {
    // Set directly, since `SpreadActive` never makes a node without a parent active.
    root->active = true;
}

Scene::~Scene() = default;

size_t Scene::NodeCount() const {
    size_t count = 0;
    ForEachNode(*root, [&](Node&) { ++count; });
    return count;
}

void Scene::ForEachRunning(const std::function<void(Component&)>& visit) const {
    // Gathered first, so that `visit` may change the tree; whether each one runs is asked again
    // just before its turn.
    std::vector<Ref<Component>> components;
    ForEachNode(*root, [&](Node& node) {
        for (const auto& component : node.Components()) components.emplace_back(*component);
    });
    for (const Ref<Component>& component : components) {
        if (component->IsRunning()) visit(*component);
    }
}

void Scene::RunStepHooks() {
    RunHooks(stepList, &Component::OnStep, &Component::wantsSteps, &Component::inStepList);
}

void Scene::RunFrameHooks() {
    RunHooks(frameList, &Component::OnFrame, &Component::wantsFrames, &Component::inFrameList);
}

void Scene::RunHooks(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted,
                     bool Component::*listed) {
    StartNewcomers();
    // Components woken by a hook go to `newcomers`, not to this list, so it does not grow during
    // the loop.
    for (const Ref<Component>& entry : list) {
        if (Component* component = entry.Get(); component && component->IsRunning()) (component->*hook)();
    }
    // Afterwards, so that a hook that throws leaves the list whole.
    std::erase_if(list, [&](const Ref<Component>& entry) {
        Component* component = entry.Get();
        // The flag mirrors membership of the list. Clearing it for a hidden component lets
        // `StartNewcomers` list it again when it wakes, without ever listing it twice.
        if (component) component->*listed = component->*wanted && component->IsRunning();
        return !component || !(component->*listed);
    });
}

void Scene::StartNewcomers() {
    for (size_t i = 0; i < newcomers.size(); ++i) {  // NOLINT(modernize-loop-convert): a start hook may wake others.
        Component* component = newcomers[i].Get();
        // One hidden again before its start is dropped here; `Refresh` queues it anew when it next
        // wakes.
        if (!component || !component->IsRunning()) continue;
        // Set before the call, so `OnStart` runs once however often the component is disabled and
        // enabled.
        if (!std::exchange(component->started, true)) component->OnStart();
        if (component->wantsFrames && !std::exchange(component->inFrameList, true)) frameList.emplace_back(component);
        if (component->wantsSteps && !std::exchange(component->inStepList, true)) stepList.emplace_back(component);
    }
    newcomers.clear();
}

void Scene::FinishFrame() {
    FreeDestroyed();
    if (requested) LoadRequested();
}

/// Every hook runs before anything is freed, since a destroyed node may still read its destroyed parent.
void Scene::FreeDestroyed() {
    std::vector<Component*> ending;
    for (size_t i = 0; i < destroyed.size(); ++i) {  // NOLINT(modernize-loop-convert): a hook may destroy more.
        ending.clear();
        ForEachNode(*destroyed[i], [&](Node& node) {
            for (const auto& component : node.Components()) {
                // Components whose node was never active had no `OnCreate`, and get no `OnDestroy`
                // either.
                if (component->created) ending.push_back(component.get());
            }
        });
        // Called from a separate list, since a hook may change the nodes being walked.
        for (Component* component : ending) component->OnDestroy();
    }
    destroyed.clear();
}

void Scene::LoadRequested() {
    // Cleared before building, so that a scene that fails to build is not tried again each frame.
    const std::string next = *std::exchange(requested, std::nullopt);
    // Built first, so that a broken file leaves the old scene standing.
    std::unique_ptr<Node> built = Builder::Build(App<BlueprintLibrary>().GetScene(next));
    // Copied out, because `Destroy` removes nodes from `root->children`.
    std::vector<Ref<Node>> old;
    for (const auto& child : root->children) {
        if (!child->keptAcrossScenes) old.emplace_back(*child);
    }
    for (const Ref<Node>& node : old) node->Destroy();
    // The old scene's `OnDestroy` hooks thus finish before the new scene's `OnCreate` hooks begin.
    FreeDestroyed();
    name = next;
    // Here the built nodes first become active, with `name` already changed for their hooks.
    root->Adopt(std::move(built));
    // Start hooks run now instead of waiting for the next step or frame pass.
    StartNewcomers();
}

// Takes kept nodes too, and repeats because an `OnDestroy` hook may add new nodes to the root.
void Scene::Clear() {
    do {
        root->DestroyChildren();
        FreeDestroyed();
    } while (root->ChildCount() > 0);
}

}  // namespace ember
