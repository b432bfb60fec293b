/*
 * Turns pointer events into a direction, an angle and a pair of axes, and sends them out as
 * signals. OnStart() records the radius and the resting place, measures the scale from screen to
 * canvas, and only then subscribes to a relay. A drag moves the handle to the pointer and the knob
 * after it, but no further than the radius; its end puts the parts back and reports zero axes.
 */
#include "battle/joystick/joysticks_panel.h"

#include <algorithm>

#include "battle/joystick/event_on_pointer_event.h"
#include "engine/core/lifetime.h"
#include "engine/graphics/view/view.h"
#include "engine/input/input.h"

namespace ember {
namespace {

/// Straight up, and no offset at all, read 0 rather than 360, so that the angle stays below 360.
float ClockwiseFromUp(Vec2 offset) {
    const Vec2 direction = Normalized(offset);
    // The arguments of atan2 are swapped so that the angle runs clockwise from up: right (1, 0)
    // gives 90, and left (-1, 0) gives -90 + 360 = 270.
    return std::fmod(Degrees(std::atan2(direction.x, direction.y)) + 360, 360.0f);
}

}  // namespace

void JoysticksPanel::OnStart() {
    radius = rectTransform->Size().x / 2;
    oldPos = rectTransform->position;
    canvasRect = mainCanvas;
    MeasureScreen();
    // The ratios hold for one window size only, so they are taken again after each resize.
    App<View>().resized.Add(this, [this] { MeasureScreen(); });
    Subscribe();
}

void JoysticksPanel::MeasureScreen() {
    // A canvas 960 wide on a screen 1920 pixels wide gives 0.5, so a pointer at x = 400 lands at
    // 200 on the canvas.
    const Vec2 ratios = canvasRect->Size() / App<View>().PixelSize();
    xSreenWRadio = ratios.x;
    yScreenHRadio = ratios.y;
}

/// Every handler is tied to this joystick, so that the parent's relay forgets all of them when the joystick goes.
void JoysticksPanel::Subscribe() {
    const auto listen = [this](Event_OnPointerEvent::Listeners& listeners, auto handler) {
        listeners.Add(this, std::bind_front(handler, this));
    };
    Event_OnPointerEvent& relay = Event_OnPointerEvent::Add(isMove ? *GetNode().Parent() : GetNode());
    // Only a joystick that follows the touch hears presses and lifts, so a fixed one never raises
    // OnTouchStart.
    if (isMove) {
        listen(relay.OnPointerDownEvent, &JoysticksPanel::TouchStart);
        listen(relay.OnPointerEventUpEvent, &JoysticksPanel::TouchEnd);
    }
    listen(relay.OnBeginDragEvent,
           isMove ? &JoysticksPanel::OnParentPanelPointEnter : &JoysticksPanel::OnBeginDragEvent);
    listen(relay.OnDragEvent, &JoysticksPanel::OnDrag);
    listen(relay.OnEndDragEvent, &JoysticksPanel::OnEndDrag);
    listen(relay.OnPointerClickEvent, &JoysticksPanel::OnOnPointerClick);
}

void JoysticksPanel::TransfomToUguiPos(Node& tagret) const {
    tagret.position = App<Input>().PointerPosition() * Vec2{xSreenWRadio, yScreenHRadio};
}

void JoysticksPanel::TouchStart(const PointerEvent&) {
    // All three parts go to the same point, so the offset starts from zero wherever the panel is
    // touched.
    for (const Ref<Node>& part : {rectTransform, handlerbarRect, barRect}) TransfomToUguiPos(*part);
    OnTouchStart(true);
}

void JoysticksPanel::TouchEnd(const PointerEvent&) {
    OnTouchStart(false);
}

void JoysticksPanel::OnParentPanelPointEnter(const PointerEvent&) {
    if (isMove) TransfomToUguiPos(*rectTransform);
    BeginJoysticks(true);
    isEnter = true;
}

void JoysticksPanel::OnBeginDragEvent(const PointerEvent&) {
    BeginJoysticks(true);
}

void JoysticksPanel::OnOnPointerClick(const PointerEvent& event) {
    OnPointEnter(event);
}

void JoysticksPanel::OnDrag(const PointerEvent& event) {
    // The direction is that of the previous event, while the distance is this one's.
    const Vec2 offset = handlerbarRect->LocalPosition() - rectTransform->LocalPosition();
    angle = ClockwiseFromUp(offset);
    TransfomToUguiPos(*handlerbarRect);
    // The handle may leave the base but the knob may not: with a radius of 100 and the pointer 250
    // away, the knob stays at 100 and the axes keep a length of 1.
    const float reach = std::min(radius, Length(handlerbarRect->position - rectTransform->position));
    barRect->position = rectTransform->position + Rotated({0, reach}, -angle);
    // A base without width would divide by zero, so its axes read zero.
    axes = radius > 0 ? (barRect->LocalPosition() - rectTransform->LocalPosition()) / radius : Vec2{0, 0};

    UpdateAngle(angle);
    UpdateVertical(axes.y);
    UpdateHorizontal(axes.x);
    UpdateDir(offset);
    UpdateDrag(event.delta);
}

void JoysticksPanel::OnEndDrag(const PointerEvent&) {
    handlerbarRect->SetLocalPosition({0, 0});
    barRect->SetLocalPosition({0, 0});
    axes = {0, 0};
    // This follows the local reset, which would otherwise leave a moving joystick at the panel's
    // pivot. The angle is not reset, so Angle() still gives the last heading after the release.
    if (isMove) rectTransform->position = handlerbarRect->position = barRect->position = oldPos;
    isEnter = false;

    UpdateVertical(0);
    UpdateHorizontal(0);
    BeginJoysticks(false);
}

}  // namespace ember
