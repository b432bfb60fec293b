/*
 * Queues what the host reports and plays it back in order at the start of a frame, turning it into
 * gestures on nodes. A press remembers which nodes take the press and the drag, moves may turn it
 * into a drag, and the release ends both and decides whether it was a click. Nodes are held by
 * `Ref` between events, as handlers and the game may destroy them. Immediate mode comes first: it
 * hides the nodes under it from the pointer and takes the typing while one of its fields wants
 * text.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/graphics/immediate/immediate_mode.h"
#include "engine/graphics/view/view.h"
#include "engine/input/hit_test.h"

namespace ember {
namespace {

/// In canvas pixels. A finger wobbles this far in a tap.
constexpr float dragThreshold = 14;

// Reaches every running component of the node that takes the gesture, not just the first. A null
// node gets nothing, and `node` is tested again on each turn because a handler may destroy it.
void Send(Ref<Node> node, Gesture gesture, void (PointerTarget::*handler)(const PointerEvent&),
          const PointerEvent& event) {
    // By index, since a handler may add a component.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        auto* target = dynamic_cast<PointerTarget*>(&component);
        if (target && component.IsRunning() && target->Takes(gesture)) (target->*handler)(event);
    }
}

/// Null unless a field of immediate mode has the keyboard.
ImmediateMode* TypingInImmediateMode() {
    ImmediateMode* immediate = FindApp<ImmediateMode>();
    return immediate && immediate->WantsText() ? immediate : nullptr;
}

void TellImmediateMode(Vec2 screenPoint, bool down) {
    if (ImmediateMode* immediate = FindApp<ImmediateMode>()) immediate->SetPointer(screenPoint, down);
}

}  // namespace

void Input::MovePointer(Vec2 screenPoint) {
    pending.emplace_back([this, screenPoint] { Move(screenPoint); });
}

void Input::Press(PointerButton button) {
    pending.emplace_back([this, button] {
        // Set for either button, but only the primary one goes on to press nodes.
        wentDown[static_cast<size_t>(button)] = true;
        if (button == PointerButton::Primary) BeginPress();
    });
}

void Input::Release(PointerButton button) {
    if (button == PointerButton::Primary) pending.emplace_back([this] { EndPress(); });
}

void Input::TurnWheel(float notches) {
    pending.emplace_back([this, notches] {
        if (ImmediateMode* immediate = FindApp<ImmediateMode>()) immediate->Scroll(notches);
        Send(FindTaker(NodeUnderPointer(), Gesture::Wheel), Gesture::Wheel, &PointerTarget::OnWheel,
             {.position = pointer.position, .delta = {0, notches}});
    });
}

void Input::Type(std::string text) {
    pending.emplace_back([this, text = std::move(text)] {
        if (ImmediateMode* immediate = TypingInImmediateMode()) return immediate->Type(text);
        if (KeyTarget* target = Focus()) target->OnTyped(text);
    });
}

void Input::PressKey(Key key) {
    pending.emplace_back([this, key] {
        if (ImmediateMode* immediate = TypingInImmediateMode()) {
            return immediate->Press(key == Key::Enter ? ImmediateMode::Key::Enter : ImmediateMode::Key::Backspace);
        }
        if (KeyTarget* target = Focus()) target->OnKey(key);
    });
}

// Skips the queue and sends the click alone, without down or up, and leaves the pointer, the focus
// and any press in progress as they are.
void Input::Click(Node& node) {
    const Vec2 center = ScreenCenter(node);
    Send(node, Gesture::Press, &PointerTarget::OnPointerClick,
         {.position = center, .pressPosition = center, .isGuided = true});
}

KeyTarget* Input::Focus() const {
    return focus && focus->IsRunning() ? focus.Get() : nullptr;
}

bool Input::WantsText() const {
    return Focus() || TypingInImmediateMode();
}

void Input::Dispatch() {
    // Cleared before the early return, or a button would still count as newly pressed in later
    // frames without events.
    wentDown = {};
    if (pending.empty()) return;
    // The queue is emptied before the events run, so anything a handler adds waits for the next
    // dispatch and cannot disturb this loop.
    for (const Action& event : std::exchange(pending, {})) event();
    // Once for all the moves, of which a mouse sends many in a frame.
    UpdateHover();
}

void Input::Move(Vec2 screenPoint) {
    pointer.delta = screenPoint - std::exchange(pointer.position, screenPoint);
    TellImmediateMode(screenPoint, held);
    if (!dragged) return;
    // Measured from where the press began, so a slow drag adds up over many small moves. At a view
    // scale of 2 the pointer has to go more than 28 screen pixels.
    if (!dragging && Length(screenPoint - pointer.pressPosition) > dragThreshold * App<View>().Scale()) BeginDrag();
    if (dragging) Send(dragged, Gesture::Drag, &PointerTarget::OnDrag, pointer);
}

void Input::BeginPress() {
    // A second press without a release between them is ignored.
    if (std::exchange(held, true)) return;
    TellImmediateMode(pointer.position, true);
    // A finger lands without having moved there first, so the hover is brought up to date here and
    // nodes are entered before they are pressed.
    UpdateHover();
    pointer.pressPosition = pointer.position;
    pointer.delta = {0, 0};
    // Dropped before the down event is sent, so that a handler of that event can claim the
    // keyboard and keep it.
    focus = nullptr;
    Node* hit = NodeUnderPointer();
    // The two may differ: on a button inside a list, the button can take the press and the list
    // the drag.
    pressed = FindTaker(hit, Gesture::Press);
    dragged = FindTaker(hit, Gesture::Drag);
    Send(pressed, Gesture::Press, &PointerTarget::OnPointerDown, pointer);
}

void Input::BeginDrag() {
    dragging = true;
    // When another node takes over, the pressed one gets its up event now and is forgotten, so the
    // release will not click it. A node that takes both stays pressed.
    if (pressed != dragged) Send(std::exchange(pressed, {}), Gesture::Press, &PointerTarget::OnPointerUp, pointer);
    Send(dragged, Gesture::Drag, &PointerTarget::OnBeginDrag, pointer);
}

void Input::EndPress() {
    if (!std::exchange(held, false)) return;
    TellImmediateMode(pointer.position, false);
    // Decided before the up event is sent, since its handler may move or remove nodes and change
    // what lies under the pointer.
    const bool isClick = pressed && pressed.Get() == FindTaker(NodeUnderPointer(), Gesture::Press);
    Send(pressed, Gesture::Press, &PointerTarget::OnPointerUp, pointer);
    if (isClick) Send(pressed, Gesture::Press, &PointerTarget::OnPointerClick, pointer);
    if (std::exchange(dragging, false)) Send(dragged, Gesture::Drag, &PointerTarget::OnEndDrag, pointer);
    pressed = dragged = nullptr;
}

// Collects every node that takes hover, from the one under the pointer up to the root, and tells
// only those that changed. Going from item A to item B of a hoverable list, A is exited and B
// entered, while the list hears nothing.
void Input::UpdateHover() {
    std::vector<Ref<Node>> now;
    for (Node* node = NodeUnderPointer(); (node = FindTaker(node, Gesture::Hover)); node = node->Parent()) {
        now.emplace_back(node);
    }
    // Stored before any handler runs. All exits are sent before the first enter.
    const std::vector<Ref<Node>> before = std::exchange(hovered, now);
    for (const Ref<Node>& node : before) {
        if (std::ranges::count(now, node) == 0) Send(node, Gesture::Hover, &PointerTarget::OnPointerExit, pointer);
    }
    for (const Ref<Node>& node : now) {
        if (std::ranges::count(before, node) == 0) Send(node, Gesture::Hover, &PointerTarget::OnPointerEnter, pointer);
    }
}

Node* Input::NodeUnderPointer() const {
    const ImmediateMode* immediate = FindApp<ImmediateMode>();
    return immediate && immediate->Covers(pointer.position) ? nullptr : HitTest(pointer.position);
}

}  // namespace ember
