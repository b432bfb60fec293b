// The driver's commands that reach past the screen, into the game's state and services.

#include <fmt/core.h>

#include <algorithm>

#include "driver/driver.h"
#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/draw_pass.h"
#include "engine/graphics/immediate/options_console.h"
#include "engine/scene/scene.h"
#include "foundation/debug/sr_options.h"
#include "foundation/events/event_center.h"
#include "foundation/save/state_json.h"
#include "foundation/state/game_set.h"
#include "platform/sandbox/analytics/records.h"

namespace ember {
namespace {

// Throws before `userData` is dereferenced, so a caller gets either a loaded player or a
// `DriverError`.
UserData& LoadedUser() {
    if (!GameSet::instance().isLoad) throw DriverError("there is no player state yet");
    return *GameSet::instance().userData;
}

// For options that are a bare action. A value is refused before the action runs, so a mistaken
// command changes nothing.
void Use(const Action& action, std::optional<std::string_view> text) {
    if (text) throw DriverError("this option takes no value");
    action();
}

// For options that hold a value. A missing text fails just as one that does not parse, and `set`
// is reached only with a whole value.
template <class T>
void Use(const OptionsConsole::Value<T>& control, std::optional<std::string_view> text) {
    T value{};
    if (!text || !ParseField(*text, value)) {
        throw DriverError(std::is_same_v<T, bool> ? "this option takes true or false" : "this option takes a number");
    }
    control.set(value);
}

}  // namespace

Driver::Stats Driver::GetStats() const {
    GetGame();
    return {.nodes = App<Scene>().NodeCount(),
            .listeners = _EventCenter::ListenerCount(),
            .drawCalls = BuildDrawList().Batches().size()};
}

std::string Driver::State() const {
    GetGame();
    return StateToJson(LoadedUser());
}

std::vector<Driver::Event> Driver::Events() {
    GetGame();
    std::vector<Event> events;
    for (const Json& event : App<sandbox::Records>().TakeEvents(sandbox::Service::Product)) {
        events.push_back({event["name"].Text(), event["params"]});
    }
    return events;
}

void Driver::Option(std::string_view name, std::optional<std::string_view> value) {
    GetGame();
    // Called only for its throw: without a player's state no option is looked up or run.
    LoadedUser();
    SROptions::Current();
    const auto& all = App<OptionsConsole>().Options();
    const auto found = std::ranges::find(all, name, &OptionsConsole::Option::name);
    if (found == all.end()) throw DriverError(fmt::format("there is no option '{}'", name));
    // The type held by the control picks the `Use` overload. If that throws, the frame below is
    // not played.
    std::visit([&](const auto& control) { Use(control, value); }, found->control);
    // Plays one frame, so that the next command meets a game that has run since the change.
    Frames(1);
}

}  // namespace ember
