/*
 * In `Monomer` mode this is the base strike with fire damage. In `colony` mode it moves onto the
 * given enemy and stays a few frames for its trigger to find others.
 */
#include "battle/skills/skill_huo.h"

#include "battle/effects/item_creater.h"
#include "battle/enemies/enemy.h"
#include "foundation/foundation.h"

namespace ember {

void Skill_Huo::Play(const std::shared_ptr<EnemyData>& enemy, uint64_t damage) {
    if (damageType == AttackType::Monomer) return Skill_Base::Play(enemy, damage);
    PlaySound(Tables().SkillAudio_Huo);
    colonyDamage = damage;
    GetNode().SetWorldPosition(enemy->parent->GetNode().WorldPosition());
    DestroyAfterContact();
}

Routine Skill_Huo::UpdateParticle(std::shared_ptr<EnemyData> enemy, uint64_t damage) {
    return Strike(std::move(enemy), damage, DamageType::Fire);
}

void Skill_Huo::OnTriggerEnter(Collider& other) {
    // No damage is dealt here; the amount is handed on with the touched enemy.
    if (const auto enemy = TouchedEnemy(other)) ItemCreater::CreatSkill_Huo(enemy, colonyDamage);
}

}  // namespace ember
