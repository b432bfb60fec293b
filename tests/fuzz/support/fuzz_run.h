#pragma once

#include <string>

#include "engine/application.h"
#include "engine/core/temporary_folder.h"

namespace ember {

class VxSDKManager;

/// The engine on the sandbox and an empty data folder, with no scene.
class FuzzRun {
public:
    explicit FuzzRun(const std::string& sandboxSettings = {});

    /// A run that serves many inputs, since starting one costs far more than an input does. It is replaced now and
    /// then, so that what the inputs leave in it cannot pile up.
    static FuzzRun& Shared();

    /// Initialises the services package, and plays until its services have answered. A later call does nothing.
    VxSDKManager& StartSdk();
    void Play(float seconds);

private:
    TemporaryFolder dataFolder;
    Application application;
    int inputsServed = 0;
    bool hasStartedSdk = false;
};

}  // namespace ember
