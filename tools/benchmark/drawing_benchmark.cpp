/*
 * Measures moving a thousand sprites and building their draw list, with no window. The sprites
 * share one atlas image, so the whole scene is expected to fit in one batch, and lists that have
 * grown once are expected to be reused. The run is marked as failed when either expectation
 * breaks.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/application.h"
#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "engine/graphics/drawing/draw_pass.h"
#include "engine/graphics/drawing/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

// Needs a living Application, whose Content it mounts into, and must run before the sprites are
// looked up.
void MountAtlas() {
    auto content = std::make_unique<MemoryContent>();
    content->files["atlases/swords.xml"] = R"(<atlas image="atlases/swords.png" size="128 128">
        <sprite name="short" at="0 0" pixels="48 96" size="48 96"/>
        <sprite name="long" at="64 0" pixels="48 128" size="48 128"/></atlas>)";
    App<Content>().Mount(std::move(content));
}

void ThousandMovingSprites(benchmark::State& state) {
    const Application application({.clock = std::make_unique<SimulatedClock>(0)});
    MountAtlas();
    Node& root = App<Scene>().Root();
    for (int i = 0; i < 1000; ++i) {
        Node& node = root.AddChild("sword");
        node.position = Rotated({RandomFloat(0, 5), 0}, RandomFloat(0, 360));
        // Neighbours alternate between two sprites, so batching has to work across different
        // sprites of one page.
        node.Add<SpriteRenderer>().sprite = Sprite::Find(i % 2 == 0 ? "short" : "long");
    }
    BuildDrawList();  // The lists grow to their size.

    size_t drawCalls = 0;
    size_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        // Counting starts before the nodes move, so an allocation made by moving them counts as
        // well.
        const size_t before = AllocationCount();
        for (const auto& node : root.Children()) {
            node->position = Rotated(node->position, 1);
            node->rotation += 3;
        }
        drawCalls = std::max(drawCalls, BuildDrawList().Batches().size());
        allocations += AllocationCount() - before;
    }
    state.counters["draw calls"] = static_cast<double>(drawCalls);
    state.counters["allocations"] = static_cast<double>(allocations);
    // Under an address sanitizer the count stays at zero, so only the draw calls are really tested
    // there.
    if (drawCalls != 1 || allocations != 0) state.SkipWithError("expected one draw call and no allocation");
}
BENCHMARK(ThousandMovingSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
