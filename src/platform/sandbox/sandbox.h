#pragma once

#include <string>

namespace ember {
class ComponentTypes;
}

namespace ember::sandbox {

struct Options {
    /// JSON to lay over the shipped settings.
    std::string settings;
    /// Every reply comes from the main thread, in the same frame and order on every run.
    bool scripted = false;
};

/// Provides this run with a desktop stand-in for every outside service. Throws when the settings are not JSON.
void Install(const Options& options);

void AddSandboxComponents(ComponentTypes& types);

}  // namespace ember::sandbox
