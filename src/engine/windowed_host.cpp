#include "engine/windowed_host.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/graphics/window/window.h"
#include "engine/input/window_input.h"

namespace ember {
namespace {

/// Tells how many frames real time has made due.
class Pacer {
public:
    /// Sleeps until at least one is. After a long stall the lost time is dropped rather than raced through.
    int AwaitFrames() {
        std::this_thread::sleep_until(nextFrame);
        const auto now = std::chrono::steady_clock::now();
        int due = 0;
        for (; nextFrame <= now && due < mostAtOnce; ++due) nextFrame += frameLength;
        nextFrame = std::max(nextFrame, now);
        return due;
    }

private:
    static constexpr int mostAtOnce = 15;
    static constexpr std::chrono::nanoseconds frameLength{1'000'000'000 / Time::framesPerSecond};

    std::chrono::steady_clock::time_point nextFrame = std::chrono::steady_clock::now();
};

/// False when the player or the system has asked the game to end.
bool PumpEvents(Application& application, const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type != SDL_WINDOWEVENT) {
            DeliverInput(event, window);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            application.SetFocus(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            application.SetFocus(false);
        }
    }
    return true;
}

}  // namespace

void PlayInWindow(Application& application, const std::string& title, const std::string& iconSprite) {
    Window& window = Provide(std::make_unique<Window>(Window::Options{.title = title}));
    window.SetIcon(iconSprite);
    App<Audio>().OpenDevice();

    Pacer pacer;
    for (int due = 1; PumpEvents(application, window); due = pacer.AwaitFrames()) {
        window.UpdateView();
        for (; due > 0; --due) application.Frame();
        UpdateTextInput();
        window.Draw();
    }
    application.Quit();
}

void ShowMessageWindow(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
}

}  // namespace ember
