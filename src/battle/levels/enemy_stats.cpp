/*
 * Computes the health and armor of an enemy from its level number. Levels below 1000 are
 * interpolated from the sword table and later ones grow without end from a single sword; a boss
 * then multiplies the result. Sums and products that could overflow go through saturating helpers.
 */
#include <algorithm>
#include <memory>

#include "battle/enemies/enemy_data.h"
#include "battle/levels/enemies_controller.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

constexpr int levelsPerSword = 25;
constexpr int lastTabledLevel = 1000;

struct Stats {
    uint64_t health;
    uint64_t armor;
};

struct BossFactors {
    int everyNthLevel;
    float health;
    float armor;
};

// The first matching row wins, so the larger steps must stay on top: level 40 takes the first row,
// 30 the second, 15 the third. The last row matches every level, so the search in ForBoss() always
// finds one.
constexpr BossFactors bossFactors[] = {{20, 10, 4}, {10, 8, 3}, {5, 4.5f, 2}, {1, 5, 4}};

uint64_t GrownBy(uint64_t value, float share) {
    return SaturatingAdd(value, Truncate<int64_t>(share * static_cast<float>(value)));
}

/// Enemies keep pace with the sword that a player is expected to hold.
Stats TabledStats(int level) {
    const MatterSwordData& sword = Tables().SwordList.at(level / levelsPerSword + 1);
    const float share = static_cast<float>(level % levelsPerSword) / levelsPerSword;
    // Level 30 uses sword 30 / 25 + 1 = 2 with a share of 5 / 25 = 0.2, so a base attack of 100
    // gives 300 + 60 = 360 health. Up to level 5 health is a flat 60, while armor still follows
    // the sword.
    return {level <= 5 ? 60 : GrownBy(SaturatingMul(sword.baseAttack, 3), share),
            GrownBy(_Expand::Times(sword.baseDurability, 0.04f), share)};
}

Stats EndlessStats(int level) {
    const MatterSwordData& sword = Tables().SwordList.at(lastTabledLevel / levelsPerSword);
    const int beyond = level - lastTabledLevel;
    // Level 1050 is 50 beyond, so health is 50 / 25 * 0.5 + 3 = 4 times the attack, and armor
    // gains 50.
    return {_Expand::Times(sword.baseAttack, static_cast<float>(beyond) / levelsPerSword * 0.5f + 3),
            SaturatingAdd(_Expand::Times(sword.baseDurability, 0.04f), beyond)};
}

Stats ForBoss(Stats stats, int level) {
    const auto applies = [level](const BossFactors& row) { return level % row.everyNthLevel == 0; };
    const BossFactors& factors = *std::ranges::find_if(bossFactors, applies);
    return {_Expand::Times(stats.health, factors.health), _Expand::Times(stats.armor, factors.armor)};
}

}  // namespace

std::shared_ptr<EnemyData> EnemiesController::GetEnemyValueForLevel(int passCount, bool isBoss) {
    // Level -25 would ask for sword 0, while -24 still rounds to sword 1.
    if (passCount <= -levelsPerSword) {
        _QelLog::Error(passCount / levelsPerSword + 1, "");
        return nullptr;
    }
    Stats stats = passCount < lastTabledLevel ? TabledStats(passCount) : EndlessStats(passCount);
    if (isBoss) stats = ForBoss(stats, passCount);
    return std::make_shared<EnemyData>(stats.health, stats.armor, isBoss, 0);
}

uint64_t EnemiesController::ScaledToBestLevel(float factor) {
    return _Expand::Times(GetEnemyValueForLevel(User().MaxPassLevel, false)->maxHealth, factor);
}

}  // namespace ember
