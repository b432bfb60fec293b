/*
 * Translates SDL's window events into calls on `Input`, with positions turned into screen pixels,
 * and switches the system's text input on and off to match what the game wants.
 */
#include "engine/input/window_input.h"

#include <SDL.h>

#include "engine/core/lifetime.h"
#include "engine/graphics/window/window.h"
#include "engine/input/input.h"

namespace ember {
namespace {

// Left of and below the first pixel, which is at (0, 0).
constexpr Vec2 offScreen{-1, -1};

/// SDL presents the first finger on a touch screen as the left button.
void DeliverButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const auto button = event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
    Input& input = App<Input>();
    // The button's own position goes first, so that the press or release takes effect there and
    // not where the last motion ended.
    input.MovePointer(window.ToScreen({event.x, event.y}));
    if (event.state == SDL_PRESSED) return input.Press(button);
    input.Release(button);
    // Queued after the release, so the click is still judged under the finger. Then the pointer
    // leaves, and nothing stays hovered where the finger was.
    if (event.which == SDL_TOUCH_MOUSEID) input.MovePointer(offScreen);
}

void DeliverKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) App<Input>().PressKey(Key::Backspace);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) App<Input>().PressKey(Key::Enter);
}

}  // namespace

void DeliverInput(const SDL_Event& event, const Window& window) {
    Input& input = App<Input>();
    switch (event.type) {
        case SDL_MOUSEMOTION: return input.MovePointer(window.ToScreen({event.motion.x, event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return DeliverButton(event.button, window);
        case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_KEYDOWN: return DeliverKey(event.key.keysym.sym);
        default: return;
    }
}

void UpdateTextInput() {
    const bool wanted = App<Input>().WantsText();
    // SDL is called only when the state has to change, not in every frame.
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace ember
