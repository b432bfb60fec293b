/*
 * Loads the shipped settings, lays patches over them, and runs delayed actions as routines on a
 * node that outlives scene changes.
 */
#include "platform/sandbox/settings.h"

#include "engine/core/lifetime.h"
#include "engine/scene/scene.h"
#include "platform/shipped_file.h"

namespace ember::sandbox {
namespace {

/// The component on which the sandbox's delays run.
struct Timer {
    Timer() {
        Node& node = App<Scene>().Root().AddChild("SandboxTimer");
        node.KeepAcrossScenes();
        component = node.Add<Component>();
    }

    Ref<Component> component;
};

// The action is taken by value, because the routine goes on after the caller has returned.
Routine RunLater(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Settings::Settings() : root(Json::ParseSettings(ReadShippedFile("config/sandbox.json"))) {}

void Settings::Apply(std::string_view json) {
    const Json patch = Json::ParseSettings(json);
    // Checked before `root` is touched, so a refused patch leaves the settings as they were.
    if (!patch.IsObject()) throw JsonError("the sandbox settings must be a JSON object");
    root = root.Patched(patch);
}

void After(float seconds, Action action) {
    const Ref<Component> timer = App<Timer>().component;
    // Once the timer's component is gone, the action is dropped without being run.
    if (timer.IsAlive()) timer->StartRoutine(RunLater(seconds, std::move(action)));
}

}  // namespace ember::sandbox
