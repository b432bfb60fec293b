#include "engine/widgets/ambient.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/graphics/graphic.h"

namespace ember {

void Ambient::OnBound() {
    if (period <= 0) throw std::invalid_argument("an ambient motion's period must be above 0");
}

void Ambient::AdjustDrawing(DrawScope& scope) const {
    // In double precision, or the motion would grow jerky after hours of play.
    const double now = Time::Seconds();
    const auto swing = static_cast<float>(std::sin((now / period + phase) * 2 * std::numbers::pi));
    const auto turned = static_cast<float>(std::fmod(now * spin, 360));
    scope.state.world =
        scope.state.world * Transform::From(bob * swing, turned + rock * swing, Vec2(1 + pulse * swing));
    scope.state.alpha *= 1 - flicker * (1 - swing) / 2;
}

}  // namespace ember
