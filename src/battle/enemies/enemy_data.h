#pragma once

#include "engine/core/signal.h"
#include "foundation/tables/kinds.h"

namespace ember {

class EnemiesController;
class Enemy;

/// One enemy of a running level: it takes damage, dies and pays.
class EnemyData {
public:
    /// How far over the enemy's node its damage numbers are shown, in the world.
    static constexpr float numberRaise = 0.5f;

    EnemyData(uint64_t health, uint64_t armor, bool isBoss, int bossResist);

    void ReceiveDamage(uint64_t damage, DamageType damageType);

    uint64_t health;
    uint64_t maxHealth;
    /// The durability that each hit costs a sword.
    uint64_t Armor;
    bool isBoss;
    Ref<Enemy> parent;
    Ref<EnemiesController> enemiesController;
    bool isAlive = true;
    int resist_Critical = 0;
    int resist_Ice = 0;
    int resist_Fire = 0;
    int resist_Soil = 0;
    int resist_Wind = 0;
    int resist_Aegis = 0;
    Signal<> OnReceiveDamage;

private:
    int ResistanceTo(DamageType damageType) const;
    void Dead();
};

}  // namespace ember
