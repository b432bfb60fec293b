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
    /// Where the figure stands, in the world: its width, from its feet to the top of its head.
    Rect Body() const;
    /// The highest that the letters of its damage numbers rise, in the world.
    float NumbersTop() const;

private:
    Routine Move();
    Tween WalkTo(Vec2 target);
};

}  // namespace ember
