/*
 * Gives an enemy's record a figure on the field. Init ties the two together, places the figure,
 * makes its health bar and starts the routine that walks it from one random point to the next. The
 * record decides when the enemy dies and then calls OnDead, which reports the kill to the tasks
 * and removes the figure.
 */
#include "battle/enemies/enemy.h"

#include "battle/effects/item_creater.h"
#include "battle/effects/rising_text.h"
#include "battle/enemies/enemy_data.h"
#include "battle/levels/enemies_controller.h"
#include "engine/core/random.h"
#include "foundation/foundation.h"

namespace ember {

void Enemy::Init(std::shared_ptr<EnemyData> data, EnemiesController& enemiesController) {
    enemyData = std::move(data);
    // Must come before the health bar is made, since the bar reads its position and head height
    // through this link.
    enemyData->parent = this;
    enemyData->enemiesController = enemiesController;
    GetNode().SetLocalPosition(EnemiesController::GetARandomPos());
    ItemCreater::CreatSmokeEff(GetNode().WorldPosition());
    ItemCreater::CreatEnemyHealthBar(enemyData);
    StartRoutine(Move());
}

void Enemy::OnDead() {
    TriggerTask(TaskEnum::KillEnemy, 1);
    if (enemyData->isBoss) TriggerTask(TaskEnum::KillBoss, 1);
    ItemCreater::CreatSmokeEff(GetNode().WorldPosition());
    Destroy();
}

float Enemy::HeadHeight() const {
    // The rig is measured in canvas pixels but the node's offset in world units, so only the
    // offset is converted.
    return skeletonAnimation->rig->height + skeletonAnimation->GetNode().position.y * pixelsPerUnit;
}

Rect Enemy::Body() const {
    const Vec2 feet = skeletonAnimation->GetNode().WorldPosition();
    const Vec2 half{skeletonAnimation->rig->radius / pixelsPerUnit, 0};
    return {feet - half, feet + half + Vec2{0, skeletonAnimation->rig->height / pixelsPerUnit}};
}

float Enemy::NumbersTop() const {
    // The three add up to 1.35 above the node.
    return GetNode().WorldPosition().y + EnemyData::numberRaise + damageRise + damageHalfHeight;
}

Routine Enemy::Move() {
    skeletonAnimation->Play("idle");
    // Keeps enemies that appear together from setting off in step.
    co_await Seconds(RandomFloat(0, 3));
    while (enemyData->isAlive) {
        const Tween walk = WalkTo(EnemiesController::GetARandomPos());
        while (walk.IsPlaying()) co_await NextFrame();
        co_await Seconds(2);
    }
}

Tween Enemy::WalkTo(Vec2 target) {
    skeletonAnimation->Play("move");
    GetNode().scale.x = target.x >= GetNode().LocalPosition().x ? -1 : 1;  // Figures are drawn facing left.
    // BySpeed makes the 1 a speed instead of a duration, so a way of 3 units takes 3 seconds.
    return Animate(this).LocalMove(this, target, 1).BySpeed().SetEase(Ease::Linear).OnComplete([this] {
        skeletonAnimation->Play("idle");
    });
}

}  // namespace ember
