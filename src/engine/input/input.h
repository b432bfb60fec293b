#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/pointer_target.h"
#include "engine/scene/component.h"

namespace ember {

enum class PointerButton { Primary, Secondary };
enum class Key { Backspace, Enter };

/// A component that can hold the keyboard.
class KeyTarget : public Component {
public:
    virtual void OnTyped(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
};

/// The pointer and the keyboard: `App<Input>()`. Screen points are pixels from the bottom left.
class Input {
public:
    // From the host. They are kept in order and take effect at the start of the next frame.

    void MovePointer(Vec2 screenPoint);
    void Press(PointerButton button = PointerButton::Primary);
    void Release(PointerButton button = PointerButton::Primary);
    /// Up is positive.
    void TurnWheel(float notches);
    void Type(std::string text);
    void PressKey(Key key);

    // For the game.

    Vec2 PointerPosition() const { return pointer.position; }
    /// True for the whole of the frame in which the button went down, whatever it landed on.
    bool WentDown(PointerButton button = PointerButton::Primary) const { return wentDown[static_cast<size_t>(button)]; }
    /// Clicks a node at once, as if the player had tapped it, whatever covers it.
    static void Click(Node& node);

    /// The keyboard stays with `target` until the next press elsewhere.
    void SetFocus(Ref<KeyTarget> target) { focus = target; }
    /// Null when nothing that is running has the keyboard.
    KeyTarget* Focus() const;
    bool WantsText() const;

    /// The frame's first phase, for `Application`.
    void Dispatch();

private:
    void Move(Vec2 screenPoint);
    void BeginPress();
    void EndPress();
    void BeginDrag();
    void UpdateHover();
    /// Null under immediate-mode drawing, which lies over every node.
    Node* NodeUnderPointer() const;

    std::vector<Action> pending;
    PointerEvent pointer;
    std::array<bool, 2> wentDown{};
    bool held = false;
    bool dragging = false;
    Ref<Node> pressed;
    Ref<Node> dragged;
    /// From the innermost outward.
    std::vector<Ref<Node>> hovered;
    Ref<KeyTarget> focus;
};

}  // namespace ember
