/*
 * Gives the battle one static call for each kind of object it puts into the scene, so that callers
 * need to know neither prefabs nor parent nodes. Calls that concern an enemy take its shared
 * record, and those that concern a place take a position.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace ember {

class EnemyData;
class RewardData;

/// Makes every short-lived object of the game scene. Each of them removes itself.
class ItemCreater {
public:
    using Target = std::shared_ptr<EnemyData>;

    static Node& parent();
    static Node& tipsParent();

    static void CreatRewardObj(const RewardData& rewardData);
    static void CreatRewardObj(const RewardData& rewardData, Vec2 pos);
    static void CreatTipUI(const std::string& content);
    static void CreatEnemyHealthBar(const Target& enemyData);

    static void CreatAttackEff(Vec2 pos);
    static void CreatSmokeEff(Vec2 pos);
    // The one position here given on the screen; the others are in the world.
    static void CreatClickEff(Vec2 screenPos);
    static void CreatCompeletEff();
    // A true isDouble draws the number larger and in red, as for a critical hit.
    static void CreatDamageText(Vec2 pos, uint64_t value, bool isDouble);
    static void CreatHuo_EFF(Vec2 pos);

    static void CreatSkill_Bing(const Target& enemy, uint64_t damage);
    static void CreatBody_Huo(const Target& enemy, uint64_t damage);
    static void CreatSkill_Huo(const Target& enemy, uint64_t damage);
    static void CreatSKill_YunShi(const Target& enemy, uint64_t damage);
    static void CreatSKill_DaYunShi(uint64_t damage);
    static void CreatSKill_FengRen(const Target& enemy, uint64_t damage);
    static void CreatSKill_Lei(const Target& enemy, uint64_t damage);
    static void CreatSKill_LeiBao(uint64_t damage);
};

}  // namespace ember
