#pragma once

#include "engine/input/pointer_target.h"
#include "engine/scene/component.h"

namespace ember {

/// An on-screen joystick, on its base image. It is fixed, or appears where its parent panel is touched.
///
/// The base, the handle and the knob are siblings, anchored to the bottom left of a panel that fills the canvas. A
/// fixed joystick stands on that panel's pivot.
class JoysticksPanel : public Component {
public:
    /// Follows the touch.
    bool isMove = false;
    Vec2 oldPos{0, 0};
    /// A drag on the parent panel is under way.
    bool isEnter = false;
    /// The unseen handle under the pointer, the knob, and the base.
    Ref<Node> handlerbarRect;
    Ref<Node> barRect;
    Ref<Node> rectTransform;
    float radius = 0;

    /// True when a drag begins, false when it ends.
    Signal<bool> BeginJoysticks;
    /// True when a touch goes down on the parent panel, false when it lifts.
    Signal<bool> OnTouchStart;
    Signal<float> UpdateHorizontal;
    Signal<float> UpdateVertical;
    Signal<float> UpdateAngle;
    /// The handle's offset from the base.
    Signal<Vec2> UpdateDir;
    /// The pointer's movement since the last event.
    Signal<Vec2> UpdateDrag;
    /// A click.
    Signal<const PointerEvent&> OnPointEnter;

    Ref<Node> mainCanvas;
    Ref<Node> canvasRect;
    /// Canvas pixels for each screen pixel.
    float yScreenHRadio = 1;
    float xSreenWRadio = 1;

    /// From -1 to 1.
    float Horizontal() const { return axes.x; }
    float Vertical() const { return axes.y; }
    /// Degrees clockwise from up, from 0 to under 360.
    float Angle() const { return angle; }

    /// Puts a node under the pointer.
    void TransfomToUguiPos(Node& tagret) const;

    FIELDS(Component, isMove, handlerbarRect, barRect, rectTransform, mainCanvas)

protected:
    void OnStart() override;

private:
    void MeasureScreen();
    void Subscribe();

    void TouchStart(const PointerEvent& event);
    void TouchEnd(const PointerEvent& event);
    void OnParentPanelPointEnter(const PointerEvent& event);
    void OnBeginDragEvent(const PointerEvent& event);
    void OnOnPointerClick(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

    Vec2 axes{0, 0};
    float angle = 0;
};

}  // namespace ember
