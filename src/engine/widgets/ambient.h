#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Endless idle motion of a branch. It happens in the drawing alone, so it disturbs no tween, layout or tap.
class Ambient : public Component {
public:
    /// Degrees a second.
    float spin = 0;

    // How far each swing goes to either side: an offset, degrees, and a share of the scale.
    Vec2 bob{0, 0};
    float rock = 0;
    float pulse = 0;
    /// The share of its opacity that it loses at its dimmest.
    float flicker = 0;

    /// Seconds for one swing there and back, and the share of that by which it starts ahead.
    float period = 2;
    float phase = 0;

    void AdjustDrawing(DrawScope& scope) const override;

    FIELDS(Component, spin, bob, rock, pulse, flicker, period, phase)

protected:
    void OnBound() override;
};

}  // namespace ember
