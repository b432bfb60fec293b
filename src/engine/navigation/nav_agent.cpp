/*
 * Leads a body along a Detour path corridor, which holds the agent's position, its target and the
 * polygons between them. The corridor begins without a polygon; once the mesh is found, Warp puts
 * it on one, and from there SetDestination can fill it with a path. Each frame works out the next
 * corner afresh from the corridor, then turns and steps toward it. hasPath tells a planned path
 * from a corridor that was merely reset to one place.
 */
#include "engine/navigation/nav_agent.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

constexpr int maxPolygons = 256;
constexpr int maxCorners = 64;
/// How far from the mesh a point may lie and still mean a place on it.
constexpr Vec3 reach{1, 2, 1};

struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{};
};

// The polygon stays 0, Detour's null reference, when no mesh lies in the box around the point.
// `reach` counts to both sides, so that box is 2 wide and 4 high.
Spot Nearest(const NavMesh& mesh, Vec3 point) {
    const dtQueryFilter anywhere;
    Spot spot;
    mesh.Query().findNearestPoly(&point.x, &reach.x, &anywhere, &spot.polygon, &spot.point.x);
    return spot;
}

}  // namespace

void NavAgent::OnBound() {
    body = Get<Transform3D>();
    if (!body) throw std::invalid_argument("a NavAgent needs a Transform3D");
    corridor = std::make_shared<dtPathCorridor>();
    corridor->init(maxPolygons);
    const Vec3 start = body->Position();
    corridor->reset(0, &start.x);
}

void NavAgent::OnCreate() {
    mesh = App<Scene>().Find<NavMesh>();
    Warp(body->Position());
}

void NavAgent::OnFrame() {
    const Vec3 way = SteeringTarget() - NextPosition();
    const float length = glm::length(way);
    // Without a path the target is the agent's own position, so the length is 0. Leaving here also
    // keeps the divisions below from dividing by 0.
    if (length == 0 || glm::distance(NextPosition(), Destination()) <= stoppingDistance) return;
    if (updateRotation) {
        const float turn = angularSpeed * Time::frameLength;
        body->yaw += std::clamp(body->AngleTo(way), -turn, turn);
    }
    if (updatePosition) {
        velocity = way / length * speed;
        // The share of the way stops at 1, so a long frame ends on the corner and not past it. At
        // speed 3.5 a frame of 0.02 covers 0.07: a tenth of a way of 0.7, but all of a way of
        // 0.05.
        SetNextPosition(NextPosition() + way * std::min(1.0f, speed * Time::frameLength / length));
        body->SetPosition(NextPosition());
    }
}

bool NavAgent::SetDestination(Vec3 point) {
    if (!mesh || !IsRunning()) return false;
    const Spot goal = Nearest(*mesh, point);
    const dtQueryFilter anywhere;
    // One less than the corridor's room, because setCorridor wants a path shorter than its buffer.
    dtPolyRef path[maxPolygons - 1];
    int count = 0;
    mesh->Query().findPath(corridor->getFirstPoly(), goal.polygon, corridor->getPos(), &goal.point.x, &anywhere, path,
                           &count, std::size(path));
    // For a goal out of reach findPath still gives a path to the nearest place it found, so the
    // last polygon has to be compared.
    if (count == 0 || path[count - 1] != goal.polygon) return false;
    corridor->setCorridor(&goal.point.x, path, count);
    hasPath = true;
    return true;
}

Vec3 NavAgent::Destination() const {
    return glm::make_vec3(corridor->getTarget());
}

void NavAgent::ResetPath() {
    const Vec3 here = NextPosition();
    corridor->reset(corridor->getFirstPoly(), &here.x);
    hasPath = false;
}

std::vector<Vec3> NavAgent::PathCorners() const {
    if (!hasPath || !mesh) return {};
    const dtQueryFilter anywhere;
    // Slot 0 keeps the agent's position and findCorners writes from slot 1 on, as plain floats;
    // the resize then cuts off the unused slots.
    std::vector<Vec3> corners(1 + maxCorners, NextPosition());
    unsigned char flags[maxCorners];
    dtPolyRef polygons[maxCorners];
    corners.resize(1 + corridor->findCorners(&corners[1].x, flags, polygons, maxCorners, &mesh->Query(), &anywhere));
    return corners;
}

Vec3 NavAgent::SteeringTarget() const {
    const std::vector<Vec3> corners = PathCorners();
    return corners.size() > 1 ? corners[1] : NextPosition();
}

Vec3 NavAgent::NextPosition() const {
    return glm::make_vec3(corridor->getPos());
}

void NavAgent::SetNextPosition(Vec3 point) {
    const dtQueryFilter anywhere;
    if (mesh && corridor->getFirstPoly() != 0) corridor->movePosition(&point.x, &mesh->Query(), &anywhere);
    if (!hasPath) ResetPath();  // Otherwise the corridor would keep the whole way walked.
}

bool NavAgent::Warp(Vec3 point) {
    const Spot spot = mesh ? Nearest(*mesh, point) : Spot{};
    if (spot.polygon == 0) return false;
    corridor->reset(spot.polygon, &spot.point.x);
    hasPath = false;
    return true;
}

}  // namespace ember
