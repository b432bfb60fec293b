#pragma once

#include "engine/navigation/space_3d.h"

namespace ember {

class Animator;
class NavAgent;

/// The least that makes an animated character walk to where the secondary button is clicked.
class RootMotionNav : public Component {
public:
    Ref<Animator> at;
    Ref<NavAgent> ag;
    Vec3 target{0, 0, 0};

private:
    void OnStart() override;
    void OnFrame() override;
    void AimAtPointer();
    void OnRootMotion(Vec3 root);
};

}  // namespace ember
