/*
 * Sets a body's place and builds view rays from yaw, pitch and field of view.
 */
#include "engine/navigation/space_3d.h"

namespace ember {

void Transform3D::SetPosition(Vec3 position) {
    x = position.x;
    y = position.y;
    z = position.z;
}

Ray Camera3D::RayThrough(Vec2 point) const {
    const Vec3 level = Forward();
    // At yaw 0 the body faces +z and this gives +x.
    const Vec3 right{level.z, 0, -level.x};
    const Vec3 ahead = level * std::cos(Radians(pitch)) - Vec3{0, std::sin(Radians(pitch)), 0};
    // World units become slopes: with a field of view of 60, a point on the top edge gets
    // tan(30°), about 0.58.
    const Vec2 slope = point * (std::tan(Radians(fieldOfView / 2)) / (canvasSize.y / 2 / pixelsPerUnit));
    return {Position(), glm::normalize(ahead + right * slope.x + glm::cross(ahead, right) * slope.y)};
}

}  // namespace ember
