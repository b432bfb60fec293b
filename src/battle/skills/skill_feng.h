#pragma once

#include <memory>

#include "battle/enemies/enemy_data.h"
#include "battle/skills/skill_base.h"
#include "engine/physics/collider.h"

namespace ember {

/// Wind: a holder of two blades that sweep outward, or one of those blades.
class Skill_Feng : public Skill_Base {
public:
    OptionalRef<Skill_Feng> fengRen_L;
    OptionalRef<Skill_Feng> fengRen_R;
    uint64_t colonyDamage = 0;

    FIELDS(Skill_Base, fengRen_L, fengRen_R)

    void Play(const std::shared_ptr<EnemyData>& enemy, uint64_t damage) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Sweep(uint64_t damage);
};

}  // namespace ember
