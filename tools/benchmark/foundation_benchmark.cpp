/*
 * Measures two costs of a state as large as play makes it: writing the save, and recomputing every
 * sword after a broadcast. Both benchmarks reach the state through globals such as User(), so the
 * LargestState they create must live until their last use of it, even where its name is not used
 * again.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "app/components.h"
#include "engine/application.h"
#include "engine/core/temporary_folder.h"
#include "engine/package/built_in_content.h"
#include "engine/scene/component_types.h"
#include "engine/storage/files.h"
#include "foundation/foundation.h"
#include "foundation/save/state_json.h"
#include "platform/sandbox/sandbox.h"

namespace ember {
namespace {

/// The rules with twenty swords, a full backpack and every affix, and no scene.
class LargestState {
public:
    // The order matters: the application comes first because App looks things up in it, and the
    // configuration is set before the tables are used to make swords, affixes and outfits.
    explicit LargestState(bool waitsForDisk)
        : application({{folder.Path(), DefaultAssetsFolder()}, std::make_unique<SimulatedClock>(0), 1, !waitsForDisk}) {
        MountBuiltInContent();
        AddGameComponents(App<ComponentTypes>());
        sandbox::Install({.scripted = true});
        GameSet::instance().SetGameConfig();

        UserData& user = User();
        // Starting from an empty list keeps the count at exactly twenty, with indexes 1 to 20.
        user.PlayerSwordList.clear();
        for (int index = 1; index <= 20; ++index) {
            SwordData& sword = *user.PlayerSwordList.emplace_back(SwordData::Make(Tables().SwordList.back(), index));
            sword.affixList = {UserDataGet::GetRandAffix(sword), UserDataGet::GetRandAffix(sword)};
        }
        for (const auto& element : user.PlayerLMList) {
            for (int i = 0; i < 4; ++i) element->affixList.push_back(LMAffixData::CreatRandAffix(*element));
            element->Apply();
        }
        for (int i = 0; i < 240; ++i) user.PlayerOutfitList.push_back(Data_Outfit::CreatRandOutFit(OutfitLevel::Red));
    }

private:
    // Declared before the application, so the folder exists when its path is passed on and is
    // removed only after the application is gone.
    TemporaryFolder folder;
    Application application;
};

/// A save may take 2 ms of its frame.
void SaveLargestState(benchmark::State& state, bool waitsForDisk) {
    const LargestState game(waitsForDisk);
    for ([[maybe_unused]] auto save : state) {
        User().Money = User().Money * 7 + 1;  // Its length changes, which moves the rest of the text.
        // The shift lets the number get shorter too: 100 becomes 701, and a shift by 3 leaves 87.
        User().Money >>= RandomInt(0, 6);
        if (!GameSet::instance().SaveUserData()) state.SkipWithError("the save failed");
    }
    // This serialises the state once more, after the loop, so it is not part of the measured time.
    state.counters["bytes"] = static_cast<double>(StateToJson(User()).size());
}
// Real time is used because time spent waiting for the disk is not processor time.
BENCHMARK_CAPTURE(SaveLargestState, ToDisk, true)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveLargestState, Scripted, false)->UseRealTime()->Unit(benchmark::kMillisecond);

/// One broadcast that leads to twenty more, each with every bonus listening.
void RecomputeAllSwords(benchmark::State& state) {
    const LargestState game(false);
    size_t allocations = 0;
    for ([[maybe_unused]] auto broadcast : state) {
        const size_t before = AllocationCount();
        // The count is compared right after the call, so it covers what the listeners allocate on
        // this thread while it runs.
        _EventCenter::Broadcast(EventCode::UpdateAllSword);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("expected no allocation");
}
BENCHMARK(RecomputeAllSwords)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace ember
