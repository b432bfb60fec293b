#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace ember {

class Renderer;

/// The game's window. Nothing touches the display until a host provides one:
/// `Provide(std::make_unique<Window>(options))`.
class Window {
public:
    struct Options {
        std::string title;
        /// In the desktop's points, which may be several pixels each.
        int width = 1280;
        int height = 720;
        /// Needs no display and shows nothing. It leaves the view's size alone, and is good for screenshots.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error` when no window can be opened.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes the icon from a sprite, once its content is mounted. False when there is no such sprite yet.
    bool SetIcon(std::string_view spriteName);
    /// Gives the view the window's size. Call it each frame, after pumping events.
    void UpdateView() const;
    bool IsMinimised() const;
    bool IsOffscreen() const { return offscreen; }
    /// The screen point of a position in one of the window's pointer events.
    Vec2 ToScreen(Vec2 eventPosition) const;

    /// Draws the scene and shows it, without waiting for the display. Does nothing while minimised.
    void Draw();
    /// Draws the scene into a PNG file of the view's size. Throws `std::runtime_error` when it cannot.
    void SaveScreenshot(const std::string& path);

    Renderer& GetRenderer() const { return *renderer; }

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace ember
