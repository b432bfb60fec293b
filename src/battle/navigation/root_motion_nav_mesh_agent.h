/*
 * Splits the work between a planner and an animation: the bound NavAgent holds the path and the
 * stopping distance, while the Animator is driven through one named locomotion parameter. Moving
 * and turning are kept as two tasks, each with its own optional target and its own stop callback,
 * so one can end while the other goes on. Several inline accessors reach straight into the
 * NavAgent, so it has to be bound before they are called.
 */
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/nav_agent.h"

namespace ember {

class Animator;
class RootMotion;

enum class RemainingDistanceType { PathEnd, WayPoint, SteeringPoint };

/// Leads an animated character to destinations and along way points, and turns it to a facing. The agent plans; the
/// animation moves the body, slowed near the goal and in tight turns.
class RootMotionNavMeshAgent : public Component {
public:
    /// Told once whether the goal was reached.
    using StopCallback = std::function<void(bool)>;

    static constexpr float RotateStopAngle = 1.0f;

    bool SetDestination(Vec3 destination, StopCallback onMovingStop = {});
    void SetPath(const std::vector<Vec3>& wayPoints, StopCallback onMovingStop = {});
    void StopMoving();
    bool SetForward(Vec3 forward, bool stopMoving, StopCallback onRotateStop = {});
    void StopRotating();
    bool MoveCharacter(Vec3 targetPosition, bool stopMoving);

    // Squared, so compare it with a squared limit: a limit of 0.8 becomes 0.64.
    float GetRemainingLinearSqrDistance(RemainingDistanceType distanceType) const;
    float GetRemainingLinearDistance(RemainingDistanceType distanceType) const;
    static float DampMovingSpeedByDeflection(float originalSpeed, float deflectionAngle);

    void SetCanUpDatePosition(bool canUpDate) { _navMeshAgent->updatePosition = canUpDate; }
    void SetIsLife(bool islife);
    // Keeps the planner's stopping distance and the approach distance equal: 1.2 sets both to 1.2.
    // A write through StoppingDistance() or ApproachDistance() changes just one of them.
    void SetStopDistance(float distance) { StoppingDistance() = _approachDistance = distance; }
    // Drops the move callback without calling it; the rotation callback stays.
    void CleanCallBack() { _moveStopCallback = nullptr; }

    bool Enabled() const { return IsEnabled(); }
    void Enabled(bool value);
    const std::optional<Vec3>& TargetForward() const { return targetForward; }
    const std::optional<Vec3>& Destination() const { return destination; }
    std::vector<Vec3> NavPathCorners() const { return _navMeshAgent->PathCorners(); }
    // A reference to the live queue, unlike the corners above, which come as a copy. Copy it
    // before changing the path in a loop over it.
    const std::deque<Vec3>& MovingPath() const { return _movingPath; }
    const std::string& AnimationLocomotionParam() const { return _animationLocomotionParam; }
    void AnimationLocomotionParam(std::string name);

    // These may be read and written.
    float& AngularSpeed() const { return _navMeshAgent->angularSpeed; }
    float& StoppingDistance() const { return _navMeshAgent->stoppingDistance; }
    float& ApproachDistance() { return _approachDistance; }
    float& AnimationStandingValue() { return _animationStandingValue; }
    float& AnimationMovingValue() { return _animationMovingValue; }
    float& AnimationMovingMinValue() { return _animationMovingMinValue; }
    float& AnimationLocomotionValueDampTime() { return _animationLocomotionValueDampTime; }
    float& MaxNavMeshSampleDistance() { return _maxNavMeshSampleDistance; }
    int& NavMeshAreaMask() { return _navMeshAreaMask; }

    // Settings and `isLife` are listed; the running state, such as targets, way points, callbacks
    // and damping values, is not.
    FIELDS(Component, _animationLocomotionParam, _animationStandingValue, _animationMovingValue,
           _animationMovingMinValue, _animationLocomotionValueDampTime, _maxNavMeshSampleDistance, _navMeshAreaMask,
           _approachDistance, isLife)

private:
    void OnBound() override;
    void OnCreate() override;
    void OnFrame() override;
    void OnRootMotion();

    /// Gives the angle that is left to turn.
    float RotateCharacter();
    float TurnToward(Vec3 direction);
    /// False when this ended the navigation.
    bool FollowWayPoints();
    bool TakeNextWayPoint();
    float DampMovingSpeedByDistance() const;
    void SmoothLocomotion(float target);

    std::optional<Vec3> targetForward;
    std::optional<Vec3> destination;
    std::string _animationLocomotionParam = "F_MoveSpeed";
    float _animationStandingValue = 0;
    float _animationMovingValue = 1;
    float _animationMovingMinValue = 0.3f;
    float _animationLocomotionValueDampTime = 0.1f;
    float _maxNavMeshSampleDistance = 0.5f;
    // As a mask, -1 has all bits set, so it leaves no area out.
    int _navMeshAreaMask = -1;
    float _approachDistance = 0.8f;
    Ref<Animator> _animator;
    Ref<NavAgent> _navMeshAgent;
    std::deque<Vec3> _movingPath;
    StopCallback _rotateStopCallback;
    StopCallback _moveStopCallback;
    // Starts at 0 although the name already has a default, so it has to be computed from the name
    // before use.
    int _animationLocomotionParamHash = 0;
    float _animationLocomotionValue = 0;
    // Damping needs the rate of change from the step before, so this lives beside the value
    // instead of in a local.
    float _animationLocomotionValueDampVelocity = 0;
    bool isLife = true;

    Ref<Transform3D> body;
    Ref<RootMotion> rootMotion;
};

}  // namespace ember
