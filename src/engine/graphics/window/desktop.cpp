/*
 * Passes clipboard texts and links to SDL while a window is on a display, and otherwise only
 * remembers them.
 */
#include "engine/graphics/window/desktop.h"

#include <SDL.h>

#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/graphics/window/window.h"

namespace ember {
namespace {

bool IsOnDisplay() {
    const Window* window = FindApp<Window>();
    return window && !window->IsOffscreen();
}

}  // namespace

void Desktop::SetClipboard(std::string text) {
    clipboard = std::move(text);
    if (IsOnDisplay()) SDL_SetClipboardText(clipboard.c_str());
}

std::string Desktop::Clipboard() const {
    // On a display the system's clipboard is asked instead, since other programs may have changed
    // it.
    if (!IsOnDisplay()) return clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Desktop::OpenUrl(const std::string& url) {
    // Recorded first, whether or not the browser opens.
    openedUrls.push_back(url);
    if (IsOnDisplay() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open " + url + ": " + SDL_GetError());
}

}  // namespace ember
