#include "engine/widgets/control.h"

#include "engine/graphics/animation/animator.h"
#include "engine/graphics/drawing/groups.h"
#include "engine/widgets/image.h"

namespace ember {

bool GroupsAllowUse(const Node& node) {
    for (const auto& component : node.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return !node.Parent() || GroupsAllowUse(*node.Parent());
}

void Control::OnBound() {
    SetInteractable(interactable);
}

void Control::SetInteractable(bool value) {
    interactable = value;
    if (Image* image = Get<Image>()) image->overrideSprite = value ? Sprite{} : disabledSprite;
}

bool Control::TakesClick(const PointerEvent& event) const {
    return interactable && IsRunning() && (event.isGuided || !IsHoldingTaps()) && GroupsAllowUse(GetNode());
}

void Control::HoldTaps() {
    takesTapsFrom = Time::Frame() + tapHoldFrames;
}

bool Control::IsHoldingTaps() const {
    // Only a control that has been held asks for the frame, so a widget works without the game's clock.
    return takesTapsFrom != 0 && Time::Frame() < takesTapsFrom;
}

void Control::AdjustDrawing(DrawScope& scope) const {
    if (!interactable) scope.state.alpha *= disabledAlpha;
    if (depth == 0) return;
    const float scale = Lerp(1.0f, pressedScale, depth);
    scope.state.world = scope.state.world * Transform::From(scope.state.rect.Center() * (1 - scale), 0, Vec2(scale));
}

void Control::OnPointerDown(const PointerEvent&) {
    // A node with an animator has a press of its own.
    if (!IsUsable() || Get<Animator>()) return;
    // Half at once, so that a tap shorter than a frame still shows.
    depth = 0.5f;
    EaseDepth(1, 0.06f, Ease::OutQuad);
}

void Control::OnPointerUp(const PointerEvent&) {
    if (depth != 0) EaseDepth(0, 0.2f, Ease::OutBack);
}

void Control::OnDisable() {
    easing.Kill();
    depth = 0;
}

void Control::EaseDepth(float to, float seconds, Ease ease) {
    easing.Kill();
    easing = Animate(this).Value(depth, to, seconds, [this](float value) { depth = value; }).SetEase(ease);
}

}  // namespace ember
