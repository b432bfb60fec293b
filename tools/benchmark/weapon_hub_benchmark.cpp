#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "driver/driver.h"
#include "engine/graphics/drawing/draw_pass.h"
#include "foundation/foundation.h"
#include "screens/outfits/backpack.h"
#include "screens/weapon/weapon_panel.h"

namespace ember {
namespace {

constexpr int openings = 10;

/// A late game: twenty swords and a full backpack.
void StartLateGame(Driver& driver) {
    std::string swords;
    for (int i = 1; i <= 20; ++i) {
        swords += fmt::format(R"({}{{"swordIndex": {}, "weaponLevel": {}}})", i > 1 ? "," : "", i, i);
    }
    driver.Start({.state = R"({"isTeachCom": true, "NowPassLevel": 160, "MaxPassLevel": 159, "PlayerSwordList": [)" +
                           swords + "]}",
                  .scene = "Game"});
    while (User().PlayerOutfitList.size() < backpackSize) {
        User().PlayerOutfitList.push_back(Data_Outfit::CreatRandOutFit(OutfitLevel::White));
    }
    driver.Wait(5);
}

/// Shows whether the tiles out of view are left undrawn.
double DrawnVertices() {
    size_t count = 0;
    for (const auto& batch : BuildDrawList().Batches()) count += batch.vertices.size();
    return static_cast<double>(count);
}

/// Measures the last of these taps in a new game, up to the end of its frame, so the panel's creation counts too.
void FirstOpening(benchmark::State& state, std::vector<std::string_view> taps) {
    for ([[maybe_unused]] auto opening : state) {
        state.PauseTiming();
        Driver driver;
        StartLateGame(driver);
        for (const std::string_view target : std::span(taps).first(taps.size() - 1)) {
            driver.Tap(target);
            driver.Wait(1);
        }
        Control& control = driver.Find<Control>(taps.back());
        BuildDrawList();  // As in play, where the screen behind has been drawn before.
        state.ResumeTiming();

        control.OnPointerClick({});
        driver.Frames(1);
        BuildDrawList();

        state.PauseTiming();
        driver.Wait(1);
        state.counters["vertices"] = DrawnVertices();
        driver.Stop();
        state.ResumeTiming();
    }
}

constexpr std::string_view hub = "PanelBtnController.weaponBtn";
constexpr std::string_view outfitTab = "WeaponPanel.panel_3_Toggle";
constexpr std::string_view salvage = "WeaponPanel.panel_3_SalvageOutfitBtn";

BENCHMARK_CAPTURE(FirstOpening, WeaponHub, {hub})->Iterations(openings)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpening, OutfitTab, {hub, outfitTab})->Iterations(openings)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpening, Salvage, {hub, outfitTab, salvage})
    ->Iterations(openings)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
