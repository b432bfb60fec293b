#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace ember {

/// The ground is the x-z plane and y points up. Nothing in this space is drawn.
using Vec3 = glm::vec3;

struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction;
};

inline float SqrDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}
/// Degrees about the up axis from +z toward +x.
inline float YawOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

/// Where an upright body stands and which way it faces.
class Transform3D : public Component {
public:
    Vec3 Position() const { return {x, y, z}; }
    void SetPosition(Vec3 position);
    Vec3 Forward() const { return {std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))}; }
    /// Degrees from -180 to 180 that are left to turn to face along `direction`.
    float AngleTo(Vec3 direction) const { return std::remainder(YawOf(direction) - yaw, 360.0f); }

    float x = 0, y = 0, z = 0;
    float yaw = 0;

    FIELDS(Component, x, y, z, yaw)
};

/// A perspective viewpoint, which turns a place on the screen into a ray.
class Camera3D final : public Transform3D {
public:
    /// `point` is in the world units of the main camera.
    Ray RayThrough(Vec2 point) const;

    /// Degrees below the horizon.
    float pitch = 0;
    /// Degrees from the bottom of the canvas to its top.
    float fieldOfView = 60;

    FIELDS(Transform3D, pitch, fieldOfView)
};

}  // namespace ember
