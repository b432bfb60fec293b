/*
 * Buys the largest jade pack through the real screens, then times every frame while its icons fly.
 * The purchase leaves the jade in User().RewardPool_Jade, and closing the reward list starts the
 * flight that empties it. That pool therefore decides when the measurement ends.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "driver/driver.h"
#include "engine/graphics/drawing/draw_pass.h"
#include "engine/widgets/control.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// About 16.67 ms, one frame at sixty a second.
constexpr Milliseconds frameBudget{1000.0 / 60};

void BuyLargestJadePack(Driver& driver) {
    driver.Start({.state = R"({"isTeachCom": true})"});
    for (const char* button : {"LeftUIController.IAP_StoreBtn", "IAP_Node_Jade.yesBtn_3", "SandboxStore.buyBtn"}) {
        // Each button appears only after the tap before it, so the game plays on until nothing
        // stands in the way of the tap.
        driver.PlayUntil([&] { return driver.TapObstacle(button).empty(); });
        driver.Tap(button);
    }
    driver.Wait(2);
}

/// The slowest frame, up to its finished draw list, from closing the reward list until the last of 440 icons lands.
void LargestJadePackFlight(benchmark::State& state) {
    for ([[maybe_unused]] auto purchase : state) {
        Driver driver;
        BuyLargestJadePack(driver);
        // Builds the list once untimed, so the first measured frame does not pay for that.
        BuildDrawList();
        Control& close = driver.Find<Control>("RewardGroupPanel.closeBtn");

        Milliseconds slowest{0};
        int dropped = 0;
        for (int frame = 0; User().RewardPool_Jade > 0; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            // The click falls inside the timed part, so the first frame also bears the cost of
            // closing the list.
            if (frame == 0) close.OnPointerClick({});
            driver.Frames(1);
            BuildDrawList();
            const Milliseconds took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took);
            // The comparison adds 1 or 0: a frame of 17 ms counts, one of 16 ms does not.
            dropped += took > frameBudget;
        }
        state.SetIterationTime(std::chrono::duration<double>(slowest).count());
        // Adds up over all purchases of the run, while the jade below is that of the latest one.
        state.counters["dropped frames"] += dropped;
        state.counters["jade"] = static_cast<double>(User().Jade);
    }
}
BENCHMARK(LargestJadePackFlight)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
