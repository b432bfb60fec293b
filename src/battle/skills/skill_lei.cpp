/*
 * A single strike follows the base course, while a storm bolt waits a random time, flashes, and
 * then hits through its trigger.
 */
#include "battle/skills/skill_lei.h"

#include "battle/effects/eff.h"
#include "engine/core/random.h"
#include "foundation/foundation.h"

namespace ember {

void Skill_Lei::Play(const std::shared_ptr<EnemyData>& enemy, uint64_t damage) {
    if (damageType == AttackType::Monomer) {
        PlaySound(Tables().SkillAudio_Lei);
        return Skill_Base::Play(enemy, damage);
    }
    if (particle) particle->Stop();
    colonyDamage = damage;
    StartRoutine(Bolt());
}

Routine Skill_Lei::Bolt() {
    // Waits 0 to 49 frames, so bolts started together don't flash together.
    for (int frames = RandomInt(0, 50); frames > 0; --frames) co_await NextFrame();
    PlaySound(Tables().SkillAudio_Lei);
    PlayParticle();
    co_await CountDown(usetime);
    // Enabled only after the flash, so the collider must start disabled or it would hit early.
    collider2D->SetEnabled(true);
    DestroyAfterContact();
}

void Skill_Lei::OnTriggerEnter(Collider& other) {
    if (const auto enemy = TouchedEnemy(other)) enemy->ReceiveDamage(colonyDamage, DamageType::Aegis);
}

}  // namespace ember
