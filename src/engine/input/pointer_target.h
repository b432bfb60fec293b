#pragma once

#include "engine/core/math.h"

namespace ember {

/// In screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0, 0};
    /// The movement since the last event.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    /// Sent by a guide that points at the node for the player (`Input::Click`), and so meant for what it does now.
    bool isGuided = false;
};

/// The families of pointer events. A press is down, up and click; a hover is enter and exit.
enum class Gesture { Press, Hover, Drag, Wheel };

/// A second base for a component whose node the pointer can land on.
///
/// A gesture rises from the node that was hit to the nearest one that takes it, so a drag on a button scrolls its list.
class PointerTarget {
public:
    /// False lets the pointer through to what lies under the node.
    virtual bool StopsPointer() const { return true; }
    virtual bool Takes(Gesture gesture) const { return gesture == Gesture::Press; }

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press ends elsewhere, or becomes a drag of another node.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, when that was on this node too.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// `delta` counts notches; up is positive.
    virtual void OnWheel(const PointerEvent&) {}

protected:
    ~PointerTarget() = default;
};

}  // namespace ember
