#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/folders.h"
#include "engine/core/lifetime.h"

namespace ember {

/// One run of the engine. It owns every system, and plays a frame whenever its host asks for one.
class Application {
public:
    struct Options {
        Folders folders;
        std::unique_ptr<Clock> clock;
        uint64_t seed = 1;
        /// See `RunMode`.
        bool scripted = false;
    };

    explicit Application(Options options);
    ~Application();

    /// Plays a sixtieth of a second. The host delivers input before it, and may draw after it.
    void Frame();
    void SetFocus(bool hasFocus);
    /// Tells the components that the game is about to end in good order.
    void Quit();

private:
    void Step();

    Lifetime lifetime;
};

}  // namespace ember
