/*
 * Turns a pointer position along the fill's rectangle into a value, and shows it through the fill
 * amount and the knob's anchors. Changes pass through SetValue, which signals only when the
 * limited value differs from the old one.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <utility>

#include "engine/input/hit_test.h"
#include "engine/widgets/control.h"

namespace ember {

void Slider::OnBound() {
    fill->fillMode = FillMode::Horizontal;
    // Brings a loaded value into range and draws it.
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    const float old = std::exchange(value, newValue > 0 ? std::min(newValue, 1.0f) : 0);
    ShowValue();
    if (value != old) onValueChanged(value);
}

void Slider::ShowValue() {
    fill->fillAmount = value;
    if (knob) knob->anchorMin.x = knob->anchorMax.x = value;
}

bool Slider::Takes(Gesture gesture) const {
    return draggable && (gesture == Gesture::Press || gesture == Gesture::Drag);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!GroupsAllowUse(GetNode())) return;
    const Rect track = fill->GetNode().LocalRect();
    // On a track from -100 to 100, a pointer at 50 gives 0.75; SetValue limits positions past the
    // ends.
    SetValue((ScreenToLocal(fill->GetNode(), event.position).x - track.min.x) / track.Size().x);
}

}  // namespace ember
