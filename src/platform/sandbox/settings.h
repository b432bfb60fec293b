#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "platform/json.h"

namespace ember::sandbox {

/// What steers the sandbox: `App<Settings>()`. Each setting is explained in content/config/sandbox.json, and is read at
/// the moment it matters, so a test may change it in mid-run.
class Settings {
public:
    /// The file shipped in this run's assets folder.
    Settings();

    /// Lays `json` over the settings.
    void Apply(std::string_view json);
    Json operator[](std::string_view section) const { return root[section]; }

private:
    Json root;
};

/// Runs `action` after so many seconds of game time, in whatever scene, and never inside this call.
void After(float seconds, Action action);

}  // namespace ember::sandbox
