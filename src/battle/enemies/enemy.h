#pragma once

#include <memory>

#include "engine/graphics/animation/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "foundation/presentation/game_component.h"

namespace ember {

class EnemiesController;
class EnemyData;

/// The figure of an enemy, which wanders over the field until its record dies.
class Enemy : public GameComponent {
public:
    std::shared_ptr<EnemyData> enemyData;
    Ref<SkeletonAnimation> skeletonAnimation;

    FIELDS(GameComponent, skeletonAnimation)

    void Init(std::shared_ptr<EnemyData> data, EnemiesController& enemiesController);
    void OnDead();
    /// How far the top of the figure stands above the node, in canvas pixels.
    float HeadHeight() const;

private:
    Routine Move();
    Tween WalkTo(Vec2 target);
};

}  // namespace ember
