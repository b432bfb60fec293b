/*
 * Sets up an engine whose clock, data folder and sandbox settings are the same for each run, and
 * plays it frame by frame. Content and component types are in place before the sandbox is
 * installed, and StartSdk comes after construction.
 */
#include "fuzz/support/fresh_run.h"

#include "engine/assets/built_in_content.h"
#include "engine/scene/component_types.h"
#include "engine/storage/files.h"
#include "platform/sandbox/sandbox.h"
#include "services/core/vx_sdk_manager.h"

namespace ember {

// The folder is declared before the application in the class, so its path exists by the time the
// application is constructed.
FreshRun::FreshRun(const std::string& sandboxSettings)
    : application({.folders = {dataFolder.Path(), DefaultAssetsFolder()},
                   .clock = std::make_unique<SimulatedClock>(LocalTime{.year = 2027, .day = 4, .hour = 10}.ToUnix()),
                   .scripted = true}) {
    MountBuiltInContent();
    sandbox::AddSandboxComponents(App<ComponentTypes>());
    sandbox::Install({sandboxSettings, /*scripted=*/true});
}

VxSDKManager& FreshRun::StartSdk() {
    VxSDKManager::Instance().InitializeSdk();
    Play(3);
    return VxSDKManager::Instance();
}

void FreshRun::Play(float seconds) {
    // Part of a frame is dropped, so a time shorter than one frame plays nothing.
    for (int frame = 0; frame < Truncate<int>(seconds * Time::framesPerSecond); ++frame) application.Frame();
}

}  // namespace ember
