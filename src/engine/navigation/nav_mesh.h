#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/space_3d.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace ember {

/// The solid triangles of a place, and the mesh of where a body can walk among them.
class NavMesh final : public Component {
public:
    /// The mesh has one kind of area; this is its bit in an area mask.
    static constexpr int walkableArea = 1;

    /// Nine numbers a triangle. A floor is wound so that its normal points up.
    std::vector<float> triangles;
    float agentRadius = 0.4f;
    float agentHeight = 2;
    float maxClimb = 0.4f;
    float maxSlope = 45;

    FIELDS(Component, triangles, agentRadius, agentHeight, maxClimb, maxSlope)

    /// The nearest walkable point, when there is one within `maxDistance`.
    std::optional<Vec3> Sample(Vec3 position, float maxDistance, int areaMask = -1) const;
    /// Where the ray first meets a triangle.
    std::optional<Vec3> Raycast(const Ray& ray, float maxDistance) const;
    dtNavMeshQuery& Query() const { return *query; }

private:
    void OnBound() override;

    std::shared_ptr<dtNavMesh> mesh;
    std::shared_ptr<dtNavMeshQuery> query;
};

}  // namespace ember
