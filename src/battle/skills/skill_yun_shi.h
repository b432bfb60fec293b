#pragma once

#include <memory>
#include <vector>

#include "battle/enemies/enemy_data.h"
#include "battle/skills/skill_base.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// Soil: one meteor, which hurts what stands around its landing.
class Skill_YunShi : public Skill_Base {
public:
    Ref<Collider> collider2D;
    uint64_t colonyDamage = 0;

    FIELDS(Skill_Base, collider2D)

    void Play(const std::shared_ptr<EnemyData>& enemy, uint64_t damage) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Land();
};

/// The meteor shower that the player casts over the whole field.
class Skill_DaYunShi : public GameComponent {
public:
    std::vector<Ref<ParticleSystem>> particleList;
    Ref<Collider> collider2D;
    float useTime = 0;
    uint64_t colonyDamage = 0;

    FIELDS(GameComponent, particleList, collider2D, useTime)

    void Play(uint64_t damage);
    void OnTriggerEnter(Collider& other) override;

private:
    void Land();
    void Dead() { Destroy(); }
};

}  // namespace ember
