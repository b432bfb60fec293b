#pragma once

#include <memory>

#include "engine/graphics/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "foundation/presentation/game_component.h"
#include "foundation/tables/kinds.h"

namespace ember {

class EnemyData;

/// `Monomer` hits the one enemy that it is given; `colony` hits whatever its trigger touches.
enum class AttackType { Monomer, colony };

/// The record of the enemy that a skill's trigger has touched. Null, and logged, for anything else.
std::shared_ptr<EnemyData> TouchedEnemy(Collider& other);

/// A skill in flight. It shows its particles, waits its time, deals its damage and removes itself.
class Skill_Base : public GameComponent {
public:
    OptionalRef<ParticleSystem> particle;
    float usetime = 0;
    AttackType damageType = AttackType::Monomer;

    FIELDS(GameComponent, particle, usetime, damageType)

    virtual void Play(const std::shared_ptr<EnemyData>& enemy, uint64_t damage);
    virtual Routine UpdateParticle(std::shared_ptr<EnemyData> enemy, uint64_t damage);

protected:
    Routine Strike(std::shared_ptr<EnemyData> enemy, uint64_t damage, DamageType type);
    void PlayParticle();
    /// Stays for long enough that the trigger is sure to see a physics step.
    void DestroyAfterContact();
};

/// Ice: a spike under one enemy.
class Skill_Bing : public Skill_Base {};

}  // namespace ember
