/*
 * Checks a collider's settings and keeps it registered with Physics while it is enabled.
 */
#include "engine/physics/collider.h"

#include <stdexcept>

#include "engine/core/lifetime.h"
#include "engine/physics/physics.h"

namespace ember {

void Collider::OnBound() {
    // A radius of 0 with a box of 3 by 0 is refused.
    if (radius <= 0 && (box.x <= 0 || box.y <= 0)) throw std::invalid_argument("a collider needs a radius or a box");
    if (group.empty()) throw std::invalid_argument("a collider needs a group");
}

void Collider::OnEnable() {
    App<Physics>().Add(*this);
}

void Collider::OnDisable() {
    App<Physics>().Remove(*this);
}

}  // namespace ember
