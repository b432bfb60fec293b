/*
 * Turns the virtual pointer calls that a node receives into signals, so that a component can
 * listen to a node without deriving from PointerTarget itself. A listener gets the relay from
 * Add(), registers on the signals it wants, and receives each event unchanged.
 */
#pragma once

#include "engine/input/pointer_target.h"
#include "engine/scene/component.h"

namespace ember {

/// Relays the pointer events of its node to whoever listens.
class Event_OnPointerEvent : public Component, public PointerTarget {
public:
    using Listeners = Signal<const PointerEvent&>;

    Listeners OnPointerDownEvent;
    Listeners OnPointerEventUpEvent;
    Listeners OnPointerEnterEvent;
    Listeners OnPointerEventExitEvent;
    Listeners OnBeginDragEvent;
    Listeners OnPointerClickEvent;
    Listeners OnDragEvent;
    Listeners OnEndDragEvent;

    /// The node's relay, which is added if it has none.
    static Event_OnPointerEvent& Add(Node& obj) {
        // An existing relay is reused, so several listeners on one node, such as two joysticks
        // under the same parent panel, share a single set of signals.
        Event_OnPointerEvent* existing = obj.Get<Event_OnPointerEvent>();
        return existing ? *existing : obj.Add<Event_OnPointerEvent>();
    }

    // Wheel gestures are declined here, as there is no signal to pass them on.
    bool Takes(Gesture gesture) const override { return gesture != Gesture::Wheel; }
    void OnPointerDown(const PointerEvent& event) override { OnPointerDownEvent(event); }
    void OnPointerUp(const PointerEvent& event) override { OnPointerEventUpEvent(event); }
    void OnPointerEnter(const PointerEvent& event) override { OnPointerEnterEvent(event); }
    void OnPointerExit(const PointerEvent& event) override { OnPointerEventExitEvent(event); }
    void OnBeginDrag(const PointerEvent& event) override { OnBeginDragEvent(event); }
    void OnPointerClick(const PointerEvent& event) override { OnPointerClickEvent(event); }
    void OnDrag(const PointerEvent& event) override { OnDragEvent(event); }
    void OnEndDrag(const PointerEvent& event) override { OnEndDragEvent(event); }
};

}  // namespace ember
