#include <fmt/core.h>

#include <random>

#include "app/game.h"
#include "engine/storage/files.h"
#include "engine/windowed_host.h"

int main() try {
    using namespace ember;
    Game game(
        {.dataFolder = DefaultDataFolder(), .clock = std::make_unique<SystemClock>(), .seed = std::random_device()()});
    PlayInWindow(game.GetApplication(), "Emberloft Saga", "icons/app");
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
