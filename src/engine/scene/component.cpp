/*
 * Turns changes of active state and of a component's own switch into create, enable and disable
 * hooks, and wraps delayed and repeated actions in coroutines. `Refresh` runs the hooks by
 * comparing what was last reported with what now holds. Waiting actions go through `StartRoutine`,
 * which drops them on a hidden node.
 */
#include "engine/scene/component.h"

#include "engine/core/lifetime.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

Routine CallAfter(Wait wait, Action action) {
    co_await wait;
    Invoke(action);
}

Routine CallRepeatedly(Ref<RepeatingCall>& handle, float firstDelay, float interval, Action action) {
    RepeatingCall call;
    handle = call;  // The caller is still waiting here; `handle` is not touched again.
    co_await Seconds(firstDelay);
    // A cancel is noticed here, once the current wait is over, and no further action runs.
    while (!call.IsDestroyed()) {
        action();
        co_await Seconds(interval);
    }
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    if (node) Refresh();
}

void Component::Refresh() {
    if (!created && node->IsActive()) {
        // Set before the hook, so that a nested `Refresh` cannot create twice.
        created = true;
        OnCreate();
    }
    // Read after `OnCreate`, which may itself have disabled the component or hidden the node.
    if (awake == IsRunning()) return;
    awake = !awake;
    if (awake) {
        App<Scene>().newcomers.emplace_back(this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::StartRoutine(Routine routine) {
    if (IsActive()) App<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::After(float seconds, Action action) {
    StartRoutine(CallAfter(Seconds(seconds), std::move(action)));
}

void Component::AfterFrames(int frames, Action action) {
    if (frames <= 0) return Invoke(action);
    StartRoutine(CallAfter({Wait::Phase::Frame, frames}, std::move(action)));
}

Ref<RepeatingCall> Component::Every(float firstDelay, float interval, Action action) {
    // Stays empty if the node is hidden, since the body that fills it never runs.
    Ref<RepeatingCall> call;
    StartRoutine(CallRepeatedly(call, firstDelay, interval, std::move(action)));
    return call;
}

}  // namespace ember
