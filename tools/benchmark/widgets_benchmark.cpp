/*
 * Measures a large panel built from templates in two ways: opening it anew, and running a frame in
 * which nothing changes. HubBench sets up the engine and opens the panel once, so both benchmarks
 * start with the content mounted and the template already used.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/application.h"
#include "engine/assets/content.h"
#include "engine/package/built_in_content.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

// The repeats multiply: 20 cards hold 120 texts, 60 costs and 60 red buttons, beside the 240
// tiles.
constexpr const char* hub = R"(<templates><template name="measured-hub"><canvas><big-panel>
    <list><card repeat="20" anchor="fill-x">
      <item icon="swords/01" text="+9"/><text repeat="6" style="body" text="Attack 1776"/>
      <row><cost repeat="3" text="5649"/></row><red-button repeat="3" text="Forge"/></card></list>
    <grid-list><button repeat="240"><item icon="outfits/hat" text="$n"/></button></grid-list>
  </big-panel></canvas></template></templates>)";

/// An engine with the game's kit, and a panel of 20 cards and 240 tiles to open.
struct HubBench {
    // The application member is already built when this body runs, which the App calls rely on.
    HubBench() {
        MountBuiltInContent();
        auto content = std::make_unique<MemoryContent>();
        content->files["templates/measured-hub.xml"] = hub;
        App<Content>().Mount(std::move(content));
        Open();
    }

    // The old panel goes first, so there is one panel however often this runs. The frame at the
    // end makes the panel's first update part of the cost.
    void Open() {
        App<Scene>().Root().DestroyChildren();
        Template::Find("measured-hub").Instantiate(App<Scene>().Root());
        application.Frame();
    }

    Application application{{{"", DefaultAssetsFolder()}, std::make_unique<SimulatedClock>(0)}};
};

void OpenHub(benchmark::State& state) {
    HubBench bench;
    for ([[maybe_unused]] auto opening : state) bench.Open();
    // Read after the loop, this is the size of one open panel, not a sum over the openings.
    state.counters["nodes"] = static_cast<double>(App<Scene>().NodeCount());
}
BENCHMARK(OpenHub)->Unit(benchmark::kMillisecond);

void IdleHubFrame(benchmark::State& state) {
    HubBench bench;
    // One more frame passes uncounted, so work left over from opening is less likely to show up as
    // idle cost.
    bench.application.Frame();
    size_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const size_t before = AllocationCount();
        bench.application.Frame();
        allocations += AllocationCount() - before;
    }
    // A total over all measured frames; it is only reported and does not fail the run.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(IdleHubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
