#pragma once

#include <mutex>
#include <vector>

#include "engine/core/signal.h"

namespace ember {

/// Carries work from any thread to the main one. It is made before and ends after every service that has a thread.
class MainThreadQueue {
public:
    void Post(Action action);
    /// Runs what was posted so far, in order. What those actions post waits for the next frame.
    void Drain();

private:
    std::mutex mutex;
    std::vector<Action> posted;
};

}  // namespace ember
