#pragma once

#include <string>

namespace ember {

class Application;

/// Plays the application in a window, at sixty frames a second on any display, until the window is closed.
/// Throws `std::runtime_error` when there is no display.
void PlayInWindow(Application& application, const std::string& title, const std::string& iconSprite);

/// Shows a message in a small window of its own until the player closes it, for when the game cannot start. Without a
/// display it shows nothing.
void ShowMessageWindow(const std::string& title, const std::string& message);

}  // namespace ember
