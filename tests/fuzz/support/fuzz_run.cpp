/*
 * Boots a scripted engine on a temporary data folder for the fuzzers, and lends one such run to
 * many inputs.
 */
#include "fuzz/support/fuzz_run.h"

#include <optional>

#include "app/components.h"
#include "engine/package/built_in_content.h"
#include "engine/scene/component_types.h"
#include "engine/storage/files.h"
#include "platform/sandbox/sandbox.h"
#include "services/core/vx_sdk_manager.h"

namespace ember {

FuzzRun::FuzzRun(const std::string& sandboxSettings)
    : application({.folders = {dataFolder.Path(), DefaultAssetsFolder()},
                   .clock = std::make_unique<SimulatedClock>(LocalTime{.year = 2027, .day = 4, .hour = 10}.ToUnix()),
                   .scripted = true}) {
    MountBuiltInContent();
    AddGameComponents(App<ComponentTypes>());
    sandbox::Install({sandboxSettings, /*scripted=*/true});
}

FuzzRun& FuzzRun::Shared() {
    constexpr int mostInputs = 200;
    static std::optional<FuzzRun> run;
    // The first call builds the run with its count at 0, so the 201st call is the one that reaches
    // 200 and replaces it. The old run is destroyed before the new one is built, which leaves
    // references from earlier calls dangling.
    if (!run || ++run->inputsServed == mostInputs) run.emplace();
    return *run;
}

VxSDKManager& FuzzRun::StartSdk() {
    VxSDKManager::Instance().InitializeSdk();
    if (!std::exchange(hasStartedSdk, true)) Play(3);
    return VxSDKManager::Instance();
}

void FuzzRun::Play(float seconds) {
    for (int frame = 0; frame < Truncate<int>(seconds * Time::framesPerSecond); ++frame) application.Frame();
}

}  // namespace ember
