/*
 * One class plays two roles, chosen by `damageType`: the holder starts both blades and removes
 * itself after `usetime`, while a `colony` blade slides outward and deals wind damage to enemies
 * it touches.
 */
#include "battle/skills/skill_feng.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "foundation/foundation.h"

namespace ember {

void Skill_Feng::Play(const std::shared_ptr<EnemyData>& enemy, uint64_t damage) {
    if (damageType == AttackType::colony) return Sweep(damage);
    PlayParticle();
    fengRen_L->Play(enemy, damage);
    fengRen_R->Play(enemy, damage);
    ExtendFun::DelayDoSecond(*this, usetime, [this] { Destroy(); });
}

void Skill_Feng::Sweep(uint64_t damage) {
    constexpr float reach = 5;
    PlaySound(Tables().SkillAudio_Feng);
    colonyDamage = damage;
    PlayParticle();
    const Vec2 start = GetNode().LocalPosition();
    // The sign of x picks the side: from -1.2 the blade goes to -5, from 1.2 to 5. At 0 it has no
    // side and stays.
    if (start.x != 0) Animate(this).LocalMove(this, {std::copysign(reach, start.x), start.y}, usetime);
}

void Skill_Feng::OnTriggerEnter(Collider& other) {
    if (const auto enemy = TouchedEnemy(other)) enemy->ReceiveDamage(colonyDamage, DamageType::Wind);
}

}  // namespace ember
