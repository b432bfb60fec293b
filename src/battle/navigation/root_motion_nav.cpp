/*
 * Walks a character by its animation: a click sets the target, the distance left sets the
 * animator's speed, and the root motion that results moves the body. The agent plans the path and
 * supplies the height, but never moves the body itself.
 */
#include "battle/navigation/root_motion_nav.h"

#include "engine/core/lifetime.h"
#include "engine/graphics/animation/animator.h"
#include "engine/graphics/view/view.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/root_motion.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

constexpr float rayLength = 100;

float SpeedAt(float distance) {
    if (distance < 0.3f) return 0;
    // The speed meets its ceiling without a jump: 1 away gives 0.25, and 2 away gives 0.5.
    return distance < 2 ? 0.25f * distance : 0.5f;
}

}  // namespace

void RootMotionNav::OnStart() {
    at = Get<Animator>();
    ag = Get<NavAgent>();
    ag->ResetPath();
    // Starting with the character's own position as target makes the distance zero, so it stands
    // until the first click.
    target = Get<Transform3D>()->Position();
    ag->updatePosition = false;
    Get<RootMotion>()->onMove.Add(this, [this] { OnRootMotion(Get<RootMotion>()->RootPosition()); });
}

void RootMotionNav::OnFrame() {
    at->SetFloat("Speed", SpeedAt(glm::distance(Get<Transform3D>()->Position(), target)));
    if (App<Input>().WentDown(PointerButton::Secondary)) AimAtPointer();
}

void RootMotionNav::AimAtPointer() {
    const Camera3D* camera = App<Scene>().Find<Camera3D>();
    if (!camera) return;
    const Ray ray = camera->RayThrough(App<View>().ScreenToWorld(App<Input>().PointerPosition()));
    if (const auto hit = ag->Mesh().Raycast(ray, rayLength)) {
        target = *hit;
        ag->SetDestination(target);
    }
}

void RootMotionNav::OnRootMotion(Vec3 root) {
    // Only x and z come from the animation; the height stays the agent's.
    ag->SetNextPosition({root.x, ag->NextPosition().y, root.z});
    Get<Transform3D>()->SetPosition({root.x, ag->NextPosition().y, root.z});
}

}  // namespace ember
