#include <fmt/core.h>

#include <random>

#include "app/game.h"
#include "engine/storage/files.h"
#include "engine/windowed_host.h"

namespace {

constexpr const char* title = "Emberloft Saga";

}  // namespace

int main() try {
    using namespace ember;
    Game game(
        {.dataFolder = DefaultDataFolder(), .clock = std::make_unique<SystemClock>(), .seed = std::random_device()()});
    PlayInWindow(game.GetApplication(), title, "icons/app");
    return 0;
} catch (const ember::CannotStart& error) {
    // Started from a menu, the game has no terminal to say it on.
    fmt::print(stderr, "{}\n", error.what());
    ember::ShowMessageWindow(title, error.forPlayer);
    return 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
