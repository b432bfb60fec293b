#pragma once

#include <memory>

#include "battle/enemies/enemy_data.h"
#include "battle/skills/skill_base.h"
#include "engine/physics/collider.h"

namespace ember {

/// Fire: a flash over an area, which leaves a burn on each enemy in it.
class Skill_Huo : public Skill_Base {
public:
    uint64_t colonyDamage = 0;

    void Play(const std::shared_ptr<EnemyData>& enemy, uint64_t damage) override;
    Routine UpdateParticle(std::shared_ptr<EnemyData> enemy, uint64_t damage) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
