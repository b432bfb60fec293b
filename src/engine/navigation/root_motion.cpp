#include "engine/navigation/root_motion.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/graphics/animation/animator.h"

namespace ember {

void RootMotion::OnBound() {
    animator = Get<Animator>();
    body = Get<Transform3D>();
    if (!animator || !body) throw std::invalid_argument("RootMotion needs an Animator and a Transform3D");
}

void RootMotion::OnEnable() {
    StopRoutines();
    StartRoutine(Stride());
}

/// A routine, so that it comes after the frame hooks that steer the body and set the parameter.
Routine RootMotion::Stride() {
    for (co_await NextFrame(); IsEnabled(); co_await NextFrame()) {
        if (onMove.IsEmpty()) body->SetPosition(RootPosition());
        onMove();
    }
}

Vec3 RootMotion::Velocity() const {
    return body->Forward() * (animator->GetFloat(parameter) * strideSpeed);
}

Vec3 RootMotion::RootPosition() const {
    return body->Position() + Velocity() * Time::frameLength;
}

}  // namespace ember
