#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"

class dtPathCorridor;

namespace ember {

/// Plans a body's way across the scene's `NavMesh`. It keeps a position of its own on the mesh, which either leads the
/// body or follows it.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    /// Degrees a second.
    float angularSpeed = 120;
    float stoppingDistance = 0;
    /// Whether the agent walks the body along its path, and turns it.
    bool updatePosition = true;
    bool updateRotation = true;
    Vec3 velocity{0, 0, 0};

    FIELDS(Component, speed, angularSpeed, stoppingDistance, updatePosition, updateRotation)

    /// False, with the old path kept, when the point is off the mesh or no way leads there.
    bool SetDestination(Vec3 point);
    /// The point on the mesh that the path ends at.
    Vec3 Destination() const;
    void ResetPath();
    /// The agent's position, then each turn of the path, then its end; empty without a path.
    std::vector<Vec3> PathCorners() const;
    /// The next corner; the agent's own position without a path.
    Vec3 SteeringTarget() const;

    Vec3 NextPosition() const;
    /// Slides the agent along the mesh toward `point`.
    void SetNextPosition(Vec3 point);
    /// Puts the agent on the mesh near `point`, without a path.
    bool Warp(Vec3 point);
    const NavMesh& Mesh() const { return *mesh; }

private:
    void OnBound() override;
    void OnCreate() override;
    void OnFrame() override;

    Ref<Transform3D> body;
    Ref<NavMesh> mesh;
    std::shared_ptr<dtPathCorridor> corridor;
    bool hasPath = false;
};

}  // namespace ember
