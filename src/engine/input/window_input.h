#pragma once

union SDL_Event;

namespace ember {

class Window;

/// Hands a mouse, touch, wheel or keyboard event of the window to `Input`, and ignores any other.
void DeliverInput(const SDL_Event& event, const Window& window);
/// Has the system's input method open only while something wants text. Call it once a frame.
void UpdateTextInput();

}  // namespace ember
