/*
 * Owns SDL's video system, the window and its renderer, and joins them to the view. Each frame the
 * host passes the window's size in pixels to the view, and drawing then builds a list from the
 * scene and hands it to the renderer. Offscreen, the view keeps its own size and screenshots take
 * theirs from the list.
 */
#include "engine/graphics/window/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/draw_pass.h"
#include "engine/graphics/view/view.h"
#include "engine/graphics/window/renderer.h"

namespace ember {
namespace {

SDL_Window* OpenWindow(const Window::Options& options) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) ThrowSdlError("open a window");
    return window;
}

}  // namespace

// SDL picks its driver during initialisation, so all hints have to come before it.
Window::Video::Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
        // The override priority wins even over an SDL_VIDEODRIVER in the environment, which a
        // plain hint would give way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would turn an interrupt into an event, which nobody reads without a display.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL falls back on its offscreen driver, and the game would play unseen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("reach a display");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are built in the order of their declaration and destroyed in reverse, so the renderer
// goes before its window and the window before the video system. Reordering the fields would break
// that.
Window::Window(const Options& options)
    : offscreen(options.offscreen),
      video(offscreen),
      window(OpenWindow(options), SDL_DestroyWindow),
      renderer(std::make_unique<Renderer>(*window)) {
    SDL_SetWindowMinimumSize(window.get(), 480, 270);
    UpdateView();
}

// Defined here because `Renderer` is only declared in the header, and its owner needs the whole
// type to delete it.
Window::~Window() = default;

bool Window::SetIcon(std::string_view spriteName) {
    const Sprite sprite = Sprite::Find(spriteName);
    const Surface page = sprite ? LoadSurface(*sprite->page) : nullptr;
    if (!page) return false;

    const Vec2 pageSize(page->w, page->h);
    // Adding a half rounds to the nearest pixel, as the conversion cuts off fractions: 63.999
    // becomes 64, not 63.
    const glm::ivec2 corner(sprite->uv.min * pageSize + 0.5f);
    const glm::ivec2 size(sprite->uv.Size() * pageSize + 0.5f);
    const SDL_Rect part{corner.x, corner.y, size.x, size.y};
    const Surface icon = MakeSurface(size.x, size.y);
    // Copies the alpha unchanged. Blending onto the clear icon would leave its transparent parts
    // wrong.
    SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(page.get(), &part, icon.get(), nullptr);
    SDL_SetWindowIcon(window.get(), icon.get());
    return true;
}

void Window::UpdateView() const {
    if (!offscreen) App<View>().SetPixelSize(renderer->OutputSize());
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// Events count points from the top left, the screen counts pixels from the bottom left. The half
// aims at the middle of a point: in a window of 1280 by 720 points with a view of 2560 by 1440
// pixels, the event (0, 0) becomes (1, 1439).
Vec2 Window::ToScreen(Vec2 eventPosition) const {
    glm::ivec2 points{1, 1};
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    const Vec2 share = (eventPosition + 0.5f) / Vec2(points);
    return Vec2{share.x, 1 - share.y} * App<View>().PixelSize();
}

void Window::Draw() {
    if (IsMinimised()) return;
    renderer->Draw(BuildDrawList());
    renderer->Present();
}

void Window::SaveScreenshot(const std::string& path) {
    if (IMG_SavePNG(renderer->Capture(BuildDrawList()).get(), path.c_str()) != 0) ThrowSdlError("write " + path);
}

}  // namespace ember
