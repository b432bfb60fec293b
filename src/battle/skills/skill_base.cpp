/*
 * Gives skills their shared course and their shared trigger test. Play starts a routine through
 * the virtual UpdateParticle, so a subclass changes the kind of damage there by passing another
 * one to Strike.
 */
#include "battle/skills/skill_base.h"

#include "battle/effects/eff.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_data.h"
#include "foundation/foundation.h"

namespace ember {

std::shared_ptr<EnemyData> TouchedEnemy(Collider& other) {
    const Enemy* enemy = other.Get<Enemy>();
    if (!enemy) {
        _QelLog::Error(other.GetNode().id, "范围技能碰撞到了非怪物单位？");
        return nullptr;
    }
    // A missing record is logged but still returned as null, so callers need a single test for
    // both failures.
    if (!enemy->enemyData) _QelLog::Error(other.GetNode().id, "怪物丢失了怪物数据？");
    return enemy->enemyData;
}

void Skill_Base::Play(const std::shared_ptr<EnemyData>& enemy, uint64_t damage) {
    if (damageType == AttackType::Monomer) StartRoutine(UpdateParticle(enemy, damage));
}

Routine Skill_Base::UpdateParticle(std::shared_ptr<EnemyData> enemy, uint64_t damage) {
    return Strike(std::move(enemy), damage, DamageType::Normal);
}

Routine Skill_Base::Strike(std::shared_ptr<EnemyData> enemy, uint64_t damage, DamageType type) {
    GetNode().SetWorldPosition(enemy->parent->GetNode().WorldPosition());
    PlayParticle();
    co_await CountDown(usetime);
    // The enemy's object may have gone during the wait. The routine's own shared pointer keeps the
    // record readable, so its parent can be tested here.
    if (damageType == AttackType::Monomer && enemy->parent.IsAlive()) enemy->ReceiveDamage(damage, type);
    Destroy();
}

void Skill_Base::PlayParticle() {
    if (particle) particle->Play();
}

void Skill_Base::DestroyAfterContact() {
    ExtendFun::DelayDoFrame(*this, 5, [this] { Destroy(); });
}

}  // namespace ember
