#pragma once

#include <string>

#include "engine/navigation/space_3d.h"

namespace ember {

class Animator;

/// The walk of an animated body: it strides forward as fast as one float parameter of its `Animator` says.
class RootMotion final : public Component {
public:
    std::string parameter;
    /// Units a second while the parameter is 1.
    float strideSpeed = 2;

    FIELDS(Component, parameter, strideSpeed)

    /// Raised each frame in place of moving the body. With no handler the body goes to `RootPosition`.
    Signal<> onMove;

    Vec3 Velocity() const;
    /// Where this frame's stride ends, and how the body then faces.
    Vec3 RootPosition() const;
    float RootYaw() const { return body->yaw; }

private:
    void OnBound() override;
    void OnEnable() override;
    Routine Stride();

    Ref<Animator> animator;
    Ref<Transform3D> body;
};

}  // namespace ember
