/*
 * Turns hits into lost health and, at zero, into death. ReceiveDamage shows the number, lowers a
 * boss's damage by its resistance, takes the rest from the health and signals the change to
 * listeners such as the health bar. Dead tells the controller, pays the player and lets the figure
 * go.
 */
#include "battle/enemies/enemy_data.h"

#include "battle/effects/item_creater.h"
#include "battle/enemies/enemy.h"
#include "battle/levels/enemies_controller.h"
#include "foundation/foundation.h"

namespace ember {

EnemyData::EnemyData(uint64_t health, uint64_t armor, bool isBoss, int bossResist)
    : health(health), maxHealth(health), Armor(armor), isBoss(isBoss) {
    // One value serves all six kinds; other enemies keep zeros.
    if (isBoss) resist_Critical = resist_Ice = resist_Fire = resist_Soil = resist_Wind = resist_Aegis = bossResist;
}

void EnemyData::ReceiveDamage(uint64_t damage, DamageType damageType) {
    if (!isAlive) return;
    const Vec2 above = parent->GetNode().WorldPosition() + Vec2{0, numberRaise};
    ItemCreater::CreatDamageText(above, damage, damageType == DamageType::Critical);

    if (isBoss) damage = SaturatingSub(damage, _Expand::Amend(damage, static_cast<float>(ResistanceTo(damageType))));
    if (damage == 0) return _QelLog::Error(0, "伤害<=0");

    // Stops at zero instead of wrapping round: a hit of 50 on 30 health leaves 0, which the test
    // for death relies on.
    health = SaturatingSub(health, damage);
    if (health == 0) Dead();
    OnReceiveDamage();
}

int EnemyData::ResistanceTo(DamageType damageType) const {
    switch (damageType) {
        case DamageType::Normal: return 0;
        case DamageType::Critical: return resist_Critical;
        case DamageType::Ice: return resist_Ice;
        case DamageType::Fire: return resist_Fire;
        case DamageType::Soil: return resist_Soil;
        case DamageType::Wind: return resist_Wind;
        case DamageType::Aegis: return resist_Aegis;
    }
    _QelLog::Error(damageType, "");
    return 0;
}

void EnemyData::Dead() {
    // Cleared first, so that a hit set off by the calls below is ignored and the enemy can't pay
    // twice.
    isAlive = false;
    enemiesController->EnemyDead(*this);
    // A maxHealth of 1000 pays about 180, or about 30 for a boss.
    User().AddMoney(_Expand::Times(maxHealth, isBoss ? 0.03f : 0.18f));
    parent->OnDead();
}

}  // namespace ember
