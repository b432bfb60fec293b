/*
 * Drops meteors from above onto the places where their nodes already stand, and turns the collider
 * on at landing. Both classes store the damage first, because the trigger reads it later, and both
 * remove themselves some frames after landing.
 */
#include "battle/skills/skill_yun_shi.h"

#include <cmath>

#include "battle/effects/item_creater.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

float SkyX() {
    return RandomFloat(-10, 10);
}

/// Brings a meteor from `sky` to where it stands, head first.
Tween Fall(Component& owner, Node& meteor, Vec2 sky, float seconds) {
    // Read before the node is moved, since its current place is the goal of the fall.
    const Vec2 ground = meteor.WorldPosition();
    meteor.SetWorldPosition(sky);
    // The angle tilts the node's lower end toward the ground point: from (10, 30) to (0, 0) it is
    // atan2(-10, 30), about -18 degrees.
    meteor.SetWorldRotation(Degrees(std::atan2(ground.x - sky.x, sky.y - ground.y)));
    return Animate(&owner).Move(meteor, ground, seconds).SetEase(Ease::Linear);
}

}  // namespace

void Skill_YunShi::Play(const std::shared_ptr<EnemyData>& /*enemy*/, uint64_t damage) {
    colonyDamage = damage;
    PlayParticle();
    Fall(*this, particle->GetNode(), {SkyX(), 30}, usetime).OnComplete([this] { Land(); });
}

void Skill_YunShi::Land() {
    PlaySound(Tables().SkillAudio_Tu);
    collider2D->SetEnabled(true);
    ItemCreater::CreatHuo_EFF(GetNode().WorldPosition());
    DestroyAfterContact();
}

void Skill_YunShi::OnTriggerEnter(Collider& other) {
    if (const auto enemy = TouchedEnemy(other)) enemy->ReceiveDamage(colonyDamage, DamageType::Soil);
}

void Skill_DaYunShi::Play(uint64_t damage) {
    colonyDamage = damage;
    for (const Ref<ParticleSystem>& meteor : particleList) {
        meteor->Play();
        const Vec2 sky{SkyX(), 10};
        // Shifts the landing point, so it must come before Fall reads it.
        meteor->GetNode().position += Vec2{RandomFloat(-1, 1), RandomFloat(-0.2f, 0.2f)};
        const Tween fall = Fall(*this, meteor->GetNode(), sky, useTime);
        // All falls last `useTime`, so the first one stands for the whole shower and Land runs
        // once.
        if (meteor == particleList.front()) fall.OnComplete([this] { Land(); });
    }
}

void Skill_DaYunShi::Land() {
    PlaySound(Tables().SkillAudio_Tu);
    collider2D->SetEnabled(true);
    ExtendFun::DelayDoFrame(*this, 10, [this] { Dead(); });
}

void Skill_DaYunShi::OnTriggerEnter(Collider& other) {
    if (const auto enemy = TouchedEnemy(other)) enemy->ReceiveDamage(colonyDamage, DamageType::Normal);
}

}  // namespace ember
