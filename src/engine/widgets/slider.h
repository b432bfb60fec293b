#pragma once

#include "engine/widgets/image.h"

namespace ember {

/// A bar that shows a value from 0 to 1, and that the player can set if it is `draggable`.
class Slider : public Component, public PointerTarget {
public:
    Signal<float> onValueChanged;
    bool draggable = false;

    float Value() const { return value; }
    /// Limits it to 0 to 1; not-a-number gives 0.
    void SetValue(float newValue);

    bool StopsPointer() const override { return draggable; }
    bool Takes(Gesture gesture) const override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    FIELDS(Component, value, draggable, fill, knob)

protected:
    void OnBound() override;

private:
    void ShowValue();

    float value = 0;
    Ref<Image> fill;
    /// A child of the fill, kept at its end.
    OptionalRef<Node> knob;
};

}  // namespace ember
