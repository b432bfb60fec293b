// The driver's commands that reach past the screen, into the game's state and services.

#include <fmt/core.h>

#include <algorithm>

#include "driver/driver.h"
#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/draw_pass.h"
#include "engine/graphics/immediate/options_console.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_store.h"
#include "platform/sandbox/analytics/records.h"

namespace ember {
namespace {

void Use(const Action& action, std::optional<std::string_view> text) {
    if (text) throw DriverError("this option takes no value");
    action();
}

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
    return {.nodes = App<Scene>().NodeCount(), .drawCalls = BuildDrawList().Batches().size()};
}

std::string Driver::State() const {
    GetGame();
    const auto saved = App<SaveStore>().Get("GameData");
    if (!saved) throw DriverError("there is no player state yet");
    return *saved;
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
    const auto& all = App<OptionsConsole>().Options();
    const auto found = std::ranges::find(all, name, &OptionsConsole::Option::name);
    if (found == all.end()) throw DriverError(fmt::format("there is no option '{}'", name));
    std::visit([&](const auto& control) { Use(control, value); }, found->control);
    Frames(1);
}

}  // namespace ember
