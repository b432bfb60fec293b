#pragma once

namespace ember {

/// How this run is played: `App<RunMode>()`.
struct RunMode {
    /// From a script or a test. Saves do not wait for the disk, and a frame waits for the work of other threads, so
    /// that replies come at the same frame and in the same order every time.
    bool scripted = false;
};

}  // namespace ember
