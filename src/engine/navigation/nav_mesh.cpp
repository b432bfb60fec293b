/*
 * Bakes a soup of triangles into a Detour mesh when the component is bound, and answers queries
 * about both. Baker runs Recast's stages in a fixed order, each reading what the one before it
 * left in the members, and a failed stage ends the bake with an exception. Sample asks the baked
 * mesh, where a body can stand; Raycast tests the raw triangles, so it also meets walls and slopes
 * that nobody can walk on.
 */
#include "engine/navigation/nav_mesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/intersect.hpp>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace ember {
namespace {

constexpr float cellSize = 0.1f;
constexpr float cellHeight = 0.05f;
// Bounds the nodes that one path search may visit, and with them the memory of the query.
constexpr int maxSearchNodes = 2048;

void Check(bool succeeded) {
    if (!succeeded) throw std::invalid_argument("these triangles give no navigation mesh");
}

/// Takes triangles through Recast's stages: voxels, walkable spans, outlines, polygons.
class Baker {
public:
    // Recast counts these in cells of cellHeight. The height rounds up and the climb rounds down,
    // so that rounding never lets a body through a lower gap or up a higher step: 2 / 0.05 gives
    // 40 cells and 0.4 / 0.05 gives 8.
    explicit Baker(const NavMesh& source)
        : source(source),
          height(Truncate<int>(std::ceil(source.agentHeight / cellHeight))),
          climb(Truncate<int>(source.maxClimb / cellHeight)) {}

    void Bake(dtNavMesh& into) {
        Voxelize();
        FindRegions();
        MakePolygons();
        dtNavMeshCreateParams params = Describe();
        unsigned char* data = nullptr;
        int size = 0;
        // Fails when there are no polygons, so triangles without any walkable floor end here.
        Check(dtCreateNavMeshData(&params, &data, &size));
        // DT_TILE_FREE_DATA hands the data over to the mesh, which frees it.
        Check(dtStatusSucceed(into.init(data, size, DT_TILE_FREE_DATA)));
    }

private:
    void Voxelize() {
        const float* vertices = source.triangles.data();
        const int vertexCount = static_cast<int>(source.triangles.size() / 3);
        float low[3], high[3];
        rcCalcBounds(vertices, vertexCount, low, high);
        high[1] += source.agentHeight;
        int width = 0, depth = 0;
        rcCalcGridSize(low, high, cellSize, &width, &depth);
        Check(rcCreateHeightfield(&context, *solid, width, depth, low, high, cellSize, cellHeight));

        // The triangles share no vertices, so the indices simply count up: 0, 1, 2 for the first
        // triangle, 3, 4, 5 for the second.
        std::vector<int> indices(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
        const int count = vertexCount / 3;
        // Starts as zeros, which Recast reads as unwalkable. The next call marks just the
        // triangles whose normal points up within maxSlope, so a floor wound the wrong way stays
        // unwalkable.
        std::vector<unsigned char> areas(count);
        rcMarkWalkableTriangles(&context, source.maxSlope, vertices, vertexCount, indices.data(), count, areas.data());
        Check(rcRasterizeTriangles(&context, vertices, count * 3, indices.data(), areas.data(), count, *solid, climb));
        // The filters take away the walkable mark from spans beside too deep a drop or under too
        // low a ceiling. They must come before the compact heightfield, which is built from the
        // marks that are left.
        rcFilterLedgeSpans(&context, height, climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, height, *solid);
    }

    void FindRegions() {
        // Both limits count cells of 0.1 by 0.1: 64 cells are 0.64 square units, 400 are 4.
        // Smaller islands are dropped, and regions below the second limit are merged into
        // neighbours where possible.
        constexpr int smallestRegion = 64;
        constexpr int mergeBelow = 400;
        Check(rcBuildCompactHeightfield(&context, height, climb, *solid, *open));
        // Draws the walkable area in by the body's radius, 0.4 / 0.1 = 4 cells, so that later
        // queries can treat the agent as a point.
        Check(rcErodeWalkableArea(&context, Truncate<int>(std::ceil(source.agentRadius / cellSize)), *open));
        // rcBuildRegions grows its regions from this distance field, so it has to exist first.
        Check(rcBuildDistanceField(&context, *open));
        Check(rcBuildRegions(&context, *open, 0, smallestRegion, mergeBelow));
    }

    void MakePolygons() {
        // These two are in cells as well: an outline may stray 0.13 units from the true edge, and
        // an edge longer than 12 units is split.
        constexpr float outlineError = 1.3f;
        constexpr int longestEdge = 120;
        Check(rcBuildContours(&context, *open, outlineError, longestEdge, *outlines));
        Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
        Check(rcBuildPolyMeshDetail(&context, *polygons, *open, 6 * cellSize, cellHeight, *detail));
        // A Detour filter passes a polygon only if it shares a flag with the filter's mask, so
        // polygons left at 0 would be invisible to the queries.
        std::fill_n(polygons->flags, polygons->npolys, NavMesh::walkableArea);
    }

    // The result borrows the arrays of `polygons` and `detail`, so the Baker must outlive its use.
    dtNavMeshCreateParams Describe() const {
        dtNavMeshCreateParams params{.verts = polygons->verts,
                                     .vertCount = polygons->nverts,
                                     .polys = polygons->polys,
                                     .polyFlags = polygons->flags,
                                     .polyAreas = polygons->areas,
                                     .polyCount = polygons->npolys,
                                     .nvp = polygons->nvp,
                                     .detailMeshes = detail->meshes,
                                     .detailVerts = detail->verts,
                                     .detailVertsCount = detail->nverts,
                                     .detailTris = detail->tris,
                                     .detailTriCount = detail->ntris,
                                     .walkableHeight = source.agentHeight,
                                     .walkableRadius = source.agentRadius,
                                     .walkableClimb = source.maxClimb,
                                     .cs = cellSize,
                                     .ch = cellHeight};
        rcVcopy(params.bmin, polygons->bmin);
        rcVcopy(params.bmax, polygons->bmax);
        return params;
    }

    template <class T>
    using Stage = std::unique_ptr<T, void (*)(T*)>;

    const NavMesh& source;
    int height;
    int climb;
    rcContext context{false};
    Stage<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Stage<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Stage<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Stage<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Stage<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// The query keeps a plain pointer to the mesh, so both are held together as members.
void NavMesh::OnBound() {
    Check(!triangles.empty() && triangles.size() % 9 == 0);
    mesh = std::make_shared<dtNavMesh>();
    Baker(*this).Bake(*mesh);
    query = std::make_shared<dtNavMeshQuery>();
    Check(dtStatusSucceed(query->init(mesh.get(), maxSearchNodes)));
}

std::optional<Vec3> NavMesh::Sample(Vec3 position, float maxDistance, int areaMask) const {
    dtQueryFilter filter;
    // The default mask of -1 becomes 0xFFFF, which accepts all flags; a mask without walkableArea
    // finds nothing.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    const Vec3 reach(maxDistance);
    dtPolyRef polygon = 0;
    Vec3 nearest{};
    query->findNearestPoly(&position.x, &reach.x, &filter, &polygon, &nearest.x);
    // The search covers a box, whose corners lie about 1.73 times maxDistance away, so the true
    // distance is checked again.
    if (polygon == 0 || glm::distance(position, nearest) > maxDistance) return std::nullopt;
    return nearest;
}

std::optional<Vec3> NavMesh::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<Vec3> hit;
    for (size_t i = 0; i < triangles.size(); i += 9) {
        const auto corner = [&](size_t n) { return glm::make_vec3(&triangles[i + 3 * n]); };
        Vec2 within{};
        float distance = 0;
        if (!glm::intersectRayTriangle(ray.origin, ray.direction, corner(0), corner(1), corner(2), within, distance) ||
            distance < 0 || distance > maxDistance) {
            continue;
        }
        // Shrinking the limit to this hit leaves room only for nearer ones, so the last hit kept
        // is the nearest, whatever the order of the triangles.
        maxDistance = distance;
        hit = ray.origin + ray.direction * distance;
    }
    return hit;
}

}  // namespace ember
