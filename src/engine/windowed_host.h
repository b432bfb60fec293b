#pragma once

#include <string>

namespace ember {

class Application;

/// Plays the application in a window, at sixty frames a second on any display, until the window is closed.
/// Throws `std::runtime_error` when there is no display.
void PlayInWindow(Application& application, const std::string& title, const std::string& iconSprite);

}  // namespace ember
