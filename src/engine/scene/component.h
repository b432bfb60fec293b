#pragma once

#include "engine/core/fields.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace ember {

class Collider;
class Graphic;
struct DrawScope;

/// Behaviour on a node. The routines, delays, tweens and handlers that it starts end with it.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node; }
    template <class T>
    T* Get() const {
        return node->Get<T>();
    }

    /// These three act on the whole node.
    void SetActive(bool value) { node->SetActive(value); }
    bool IsActive() const { return node->IsActive(); }
    void Destroy() { node->Destroy(); }

    /// A disabled component gets no frame or step hooks and is not drawn. Its routines go on.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active node.
    bool IsRunning() const { return enabled && node->IsActive(); }

    /// Runs `routine` to its first wait now. It stops when the node is hidden; on a hidden node it never starts.
    void StartRoutine(Routine routine);
    /// Stops every routine and delay of this component.
    void StopRoutines() { ++routineEpoch; }
    void After(float seconds, Action action);
    /// With no frames to wait, the action runs inside this call.
    void AfterFrames(int frames, Action action);
    /// Repeats until the returned call is cancelled.
    Ref<class RepeatingCall> Every(float firstDelay, float interval, Action action);

    /// Written with `FIELDS`.
    virtual void VisitFields(FieldVisitor&) {}
    /// The drawing pass asks this of every component, which a `dynamic_cast` would make slow.
    virtual Graphic* AsGraphic() { return nullptr; }
    /// Changes how this node and its descendants are drawn, while the component is enabled.
    virtual void AdjustDrawing(DrawScope&) const {}

    /// A trigger of this node has begun to touch `other`.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
    /// This node's size has changed.
    virtual void OnResized() {}
    /// A child of this node has come, gone, been shown, hidden, moved in the list or resized.
    virtual void OnChildrenChanged() {}

protected:
    /// The fields have just been bound, active or not; the content check stops here. Throw `std::invalid_argument` to
    /// refuse them. Touch nothing outside the node.
    virtual void OnBound() {}
    /// The node has become active for the first time.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which a created component was destroyed.
    virtual void OnDestroy() {}

private:
    friend class Builder;
    friend class Node;
    friend class RoutineRunner;
    friend class Scene;

    // Reaching one of these shows that the class has no such hook, and it is not called again.
    virtual void OnFrame() { wantsFrames = false; }
    virtual void OnStep() { wantsSteps = false; }

    /// Runs the hooks that bring the component in line with its node.
    void Refresh();

    Node* node = nullptr;
    uint32_t routineEpoch = 0;
    bool enabled = true;
    bool created = false;
    bool awake = false;
    bool started = false;
    bool wantsFrames = true;
    bool wantsSteps = true;
    bool inFrameList = false;
    bool inStepList = false;
};

/// A call that `Component::Every` keeps making.
class RepeatingCall : public Object {
public:
    void Cancel() { MarkDestroyed(); }
};

}  // namespace ember
