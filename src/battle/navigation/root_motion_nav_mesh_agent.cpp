/*
 * Moves an animated character along a navigation mesh, where the agent plans and the root motion
 * does the moving. An order sets a destination or a target forward and stores a callback. Each
 * frame then turns the body, moves on through the way points and eases the locomotion parameter,
 * and OnRootMotion() carries the animation's step back to both body and agent. An empty
 * destination means that no walk is under way. Every new walk ends the old one first, so the old
 * callback is heard before the new order takes hold.
 */
#include "battle/navigation/root_motion_nav_mesh_agent.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/graphics/animation/animator.h"
#include "engine/navigation/root_motion.h"

namespace ember {
namespace {

float Squared(float value) {
    return value * value;
}

/// The callback is taken out first, so that it may give a new order.
void CallOnce(RootMotionNavMeshAgent::StopCallback& callback, bool result) {
    Invoke(std::exchange(callback, nullptr), result);
}

}  // namespace

void RootMotionNavMeshAgent::OnBound() {
    _animator = Get<Animator>();
    _navMeshAgent = Get<NavAgent>();
    body = Get<Transform3D>();
    rootMotion = Get<RootMotion>();
    if (!_navMeshAgent || !rootMotion) throw std::invalid_argument("this agent needs a NavAgent and a RootMotion");
    // Keeps the slowest walking value from falling below the standing one.
    _animationMovingMinValue = std::max(_animationMovingMinValue, _animationStandingValue);
}

void RootMotionNavMeshAgent::OnCreate() {
    AnimationLocomotionParam(_animationLocomotionParam);
    // The agent may neither move nor turn the body, since OnRootMotion() and TurnToward() do that
    // and the two would pull against each other.
    _navMeshAgent->updatePosition = false;
    _navMeshAgent->updateRotation = false;
    // Keeps the slowing zone from being empty: a stopping distance of 0.5 with an approach
    // distance of 0.2 raises the latter just above 0.5.
    _approachDistance = std::max(_approachDistance, StoppingDistance() + 0.00001f);
    rootMotion->onMove.Add(this, [this] { OnRootMotion(); });
}

void RootMotionNavMeshAgent::Enabled(bool value) {
    // The walk is stopped while the component is still enabled, so its callback hears of the end.
    if (IsEnabled() && !value) StopMoving();
    SetEnabled(value);
}

void RootMotionNavMeshAgent::AnimationLocomotionParam(std::string name) {
    _animationLocomotionParam = std::move(name);
    _animationLocomotionParamHash = Animator::Hash(_animationLocomotionParam);
}

void RootMotionNavMeshAgent::SetIsLife(bool islife) {
    isLife = islife;
    _navMeshAgent->SetEnabled(false);
}

bool RootMotionNavMeshAgent::SetDestination(Vec3 point, StopCallback onMovingStop) {
    StopMoving();
    if (!_navMeshAgent->SetDestination(point)) {
        Invoke(onMovingStop, false);
        return false;
    }
    // Read back from the agent, so that distances are measured to the point it is heading for.
    destination = _navMeshAgent->Destination();
    _moveStopCallback = std::move(onMovingStop);
    return true;
}

void RootMotionNavMeshAgent::SetPath(const std::vector<Vec3>& wayPoints, StopCallback onMovingStop) {
    StopMoving();
    // Filled after StopMoving(), which empties the path of the walk it ends. An empty list counts
    // as a path already finished and reports true.
    _movingPath.assign(wayPoints.begin(), wayPoints.end());
    if (wayPoints.empty()) return Invoke(onMovingStop, true);
    if (TakeNextWayPoint()) {
        _moveStopCallback = std::move(onMovingStop);
        return;
    }
    Log::Error("ERROR: There is no reachable point in path.");
    destination.reset();
    Invoke(onMovingStop, false);
}

// Takes points off the front until one can be reached. If the next is unreachable and the one
// after it is not, the first is logged and dropped, and the walk goes on. False means that the
// path ran out, and the destination is then unchanged.
bool RootMotionNavMeshAgent::TakeNextWayPoint() {
    while (!_movingPath.empty()) {
        const Vec3 point = _movingPath.front();
        _movingPath.pop_front();
        if (_navMeshAgent->SetDestination(point)) {
            destination = _navMeshAgent->Destination();
            return true;
        }
        Log::Error(fmt::format("ERROR: Skip unreachable moving path point `({:.2f}, {:.2f}, {:.2f})`.", point.x,
                               point.y, point.z));
    }
    return false;
}

void RootMotionNavMeshAgent::StopMoving() {
    // Without a walk there is nothing to end, so repeated calls don't disturb anything and a
    // callback runs once at most.
    if (!destination) return;
    _navMeshAgent->ResetPath();
    // Measured before the reset, since without a destination the distance reads 0 and every stop
    // would look like an arrival. The distance is to the end of the whole path, so a stop halfway
    // reports false.
    const float left = GetRemainingLinearSqrDistance(RemainingDistanceType::PathEnd);
    destination.reset();
    _movingPath.clear();
    CallOnce(_moveStopCallback, left <= Squared(StoppingDistance()));
}

bool RootMotionNavMeshAgent::SetForward(Vec3 forward, bool stopMoving, StopCallback onRotateStop) {
    StopRotating();
    // Flattened, because the body only turns about the vertical axis. A forward that points
    // straight up or down therefore counts as zero.
    forward.y = 0;
    if (glm::dot(forward, forward) < std::numeric_limits<float>::denorm_min()) {
        Log::Error("ERROR: Can't set forward to zero.");
        Invoke(onRotateStop, true);
        return false;
    }
    // While walking, the body faces the path, so a separate heading is refused unless the caller
    // agrees to end the walk.
    if (destination && !stopMoving) {
        Log::Error("ERROR: Can't set forward during the navigation.");
        Invoke(onRotateStop, false);
        return false;
    }
    StopMoving();
    targetForward = glm::normalize(forward);
    _rotateStopCallback = std::move(onRotateStop);
    return true;
}

void RootMotionNavMeshAgent::StopRotating() {
    if (!targetForward) return;
    // The angle has to be taken before the target is reset, and the callback comes last so that it
    // can order another turn.
    const float left = std::abs(body->AngleTo(*targetForward));
    targetForward.reset();
    CallOnce(_rotateStopCallback, left < RotateStopAngle);
}

bool RootMotionNavMeshAgent::MoveCharacter(Vec3 targetPosition, bool stopMoving) {
    const auto point = _navMeshAgent->Mesh().Sample(targetPosition, _maxNavMeshSampleDistance, _navMeshAreaMask);
    // Nothing has changed yet if no walkable point lies within the sampling distance.
    if (!point) return false;
    body->SetPosition(*point);
    // Also when standing still: an agent left behind would plan the next walk from the old place.
    _navMeshAgent->Warp(*point);
    if (stopMoving) StopMoving();
    // The walk goes on from the new place to the same destination, keeping its callback and its
    // remaining way points.
    if (destination && !stopMoving) _navMeshAgent->SetDestination(*destination);
    return true;
}

// Gives straight-line distances, not lengths along the path, and 0 when no walk is under way. They
// are squared so that comparisons need no root; limits must be squared too.
float RootMotionNavMeshAgent::GetRemainingLinearSqrDistance(RemainingDistanceType distanceType) const {
    if (!destination) return 0;
    const Vec3 here = body->Position();
    switch (distanceType) {
        case RemainingDistanceType::PathEnd:
            return SqrDistance(here, _movingPath.empty() ? *destination : _movingPath.back());
        case RemainingDistanceType::WayPoint: return SqrDistance(here, *destination);
        case RemainingDistanceType::SteeringPoint: return SqrDistance(here, _navMeshAgent->SteeringTarget());
    }
    throw std::out_of_range("distanceType");
}

float RootMotionNavMeshAgent::GetRemainingLinearDistance(RemainingDistanceType distanceType) const {
    return std::sqrt(GetRemainingLinearSqrDistance(distanceType));
}

void RootMotionNavMeshAgent::OnFrame() {
    if (!isLife) return;
    const float deflection = RotateCharacter();
    if (!destination) return SmoothLocomotion(_animationStandingValue);
    // If the walk has just ended, the locomotion value stays as it is for this frame, and the next
    // one starts easing it toward standing.
    if (!FollowWayPoints()) return;
    const float turning = DampMovingSpeedByDeflection(_animationMovingValue, deflection);
    SmoothLocomotion(std::min(turning, DampMovingSpeedByDistance()));
}

float RootMotionNavMeshAgent::RotateCharacter() {
    // A walk has priority. A turn still pending when one begins is kept, and goes on after the
    // walk has ended.
    if (destination) return TurnToward(_navMeshAgent->SteeringTarget() - body->Position());
    if (targetForward && std::abs(TurnToward(*targetForward)) < RotateStopAngle) StopRotating();
    return 0;
}

float RootMotionNavMeshAgent::TurnToward(Vec3 direction) {
    if (direction.x == 0 && direction.z == 0) return 0;
    // At 120 degrees a second, a frame of 0.02 seconds turns the body by 2.4 degrees at most. The
    // result is the angle still left after that step.
    const float most = Time::frameLength * AngularSpeed();
    body->yaw += std::clamp(body->AngleTo(direction), -most, most);
    return body->AngleTo(direction);
}

bool RootMotionNavMeshAgent::FollowWayPoints() {
    const float left = GetRemainingLinearSqrDistance(RemainingDistanceType::WayPoint);
    // A way point before the last counts as reached at the approach distance, so the character
    // rounds it without stopping. The last one needs the shorter stopping distance. If none of the
    // points left can be reached, the walk ends where it is.
    const bool goesOn = _movingPath.empty() ? left >= Squared(StoppingDistance())
                                            : left >= Squared(_approachDistance) || TakeNextWayPoint();
    if (!goesOn) StopMoving();
    return goesOn;
}

float RootMotionNavMeshAgent::DampMovingSpeedByDeflection(float originalSpeed, float deflectionAngle) {
    // A right angle halves the speed, and facing straight away from the path gives zero, so the
    // character turns on the spot.
    return originalSpeed * (1 - std::abs(deflectionAngle) / 180);
}

float RootMotionNavMeshAgent::DampMovingSpeedByDistance() const {
    if (_approachDistance < StoppingDistance()) {
        Log::Error(fmt::format("ERROR: {0}({1}) should be less than {2}({3}).", "StoppingDistance",
                               ToText(StoppingDistance()), "ApproachDistance", ToText(_approachDistance)));
    }
    const float left = GetRemainingLinearSqrDistance(RemainingDistanceType::WayPoint);
    if (left < Squared(StoppingDistance())) return 0;
    if (left > Squared(_approachDistance)) return _animationMovingValue;
    const float t = std::sqrt(left) / _approachDistance;
    // Mirrors a quartic ease about the straight line, so speed falls quickly at first, levels out
    // near half, and falls again at the end. With an approach distance of 2, being 2 away gives
    // the full value, 1 away gives 0.5 of it, and 0.5 away gives 2 * 0.25 - 0.03125, about 0.47.
    // The minimum keeps the character moving until it is within the stopping distance.
    const float eased = t < 0.5f ? 8 * Squared(t * t) : 1 - 0.5f * Squared(Squared(2 - 2 * t));
    return std::max(_animationMovingMinValue, (2 * t - eased) * _animationMovingValue);
}

/// A critically damped spring.
void RootMotionNavMeshAgent::SmoothLocomotion(float target) {
    // The lower bound avoids dividing by a damping time of zero. A time of 0.2 gives a stiffness
    // of 10.
    const float stiffness = 2 / std::max(0.0001f, _animationLocomotionValueDampTime);
    const float decay = std::exp(-stiffness * Time::frameLength);
    const float offset = _animationLocomotionValue - target;
    const float drift = (_animationLocomotionValueDampVelocity + stiffness * offset) * Time::frameLength;
    // The velocity is kept between frames, so a new target bends the curve without a jump. A frame
    // of zero length gives no drift and a decay of 1, which leaves the value as it was.
    _animationLocomotionValueDampVelocity = (_animationLocomotionValueDampVelocity - stiffness * drift) * decay;
    _animationLocomotionValue = target + (offset + drift) * decay;
    _animator->SetFloat(_animationLocomotionParamHash, _animationLocomotionValue);
}

void RootMotionNavMeshAgent::OnRootMotion() {
    const Vec3 root = rootMotion->RootPosition();
    // Once isLife is false, the animation has the whole pose, height and yaw included, and the
    // agent is left out.
    if (!isLife) {
        body->yaw = rootMotion->RootYaw();
        return body->SetPosition(root);
    }
    // Read before SetNextPosition() replaces it with the body's position, so the height comes from
    // the agent and not from the animation.
    const float height = _navMeshAgent->NextPosition().y;
    _navMeshAgent->SetNextPosition(body->Position());
    _navMeshAgent->velocity = rootMotion->Velocity();
    body->SetPosition({root.x, height, root.z});
}

}  // namespace ember
