#pragma once

#include <string>

#include "engine/application.h"
#include "engine/core/temporary_folder.h"

namespace ember {

class VxSDKManager;

/// The engine on the sandbox and an empty data folder, with no scene. Each input gets one, so a finding repeats.
class FreshRun {
public:
    explicit FreshRun(const std::string& sandboxSettings = {});

    /// Initialises the services package, and plays until its services have answered.
    VxSDKManager& StartSdk();
    void Play(float seconds);

private:
    TemporaryFolder dataFolder;
    Application application;
};

}  // namespace ember
