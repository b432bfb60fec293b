#pragma once

#include <memory>

#include "battle/enemies/enemy_data.h"
#include "battle/skills/skill_base.h"
#include "engine/physics/collider.h"

namespace ember {

/// Lightning: a single strike, or one bolt of a thunderstorm.
class Skill_Lei : public Skill_Base {
public:
    OptionalRef<Collider> collider2D;
    uint64_t colonyDamage = 0;

    FIELDS(Skill_Base, collider2D)

    void Play(const std::shared_ptr<EnemyData>& enemy, uint64_t damage) override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Bolt();
};

}  // namespace ember
