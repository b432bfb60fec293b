#pragma once

#include <string>

namespace ember {

/// Where this run keeps its files: `App<Folders>()`.
struct Folders {
    /// The player's own: saves, preferences, logs and downloads.
    std::string data;
    /// What the content build made, shipped with the program and never written to.
    std::string assets;
};

}  // namespace ember
