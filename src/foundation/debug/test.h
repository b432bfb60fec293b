#pragma once

#include "engine/graphics/animation/animator.h"
#include "engine/graphics/animation/skeleton_animation.h"

namespace ember {

/// Holds the parts of a figure for trying them out in a scene.
class Test : public Component {
public:
    OptionalRef<Graphic> skeletonRenderer;
    OptionalRef<Animator> animationState;
    OptionalRef<SkeletonAnimation> skeletonAnimation;

    FIELDS(Component, skeletonRenderer, animationState, skeletonAnimation)
};

}  // namespace ember
