/*
 * Tests how swords are laid out, fly, break and are replaced, and what skills do to the enemies
 * around them. Where positions matter, a test starts a battle, pins the enemies in place and only
 * then launches the swords or casts a skill. Game time runs on, and the outcome is read from the
 * enemy data. Pointers copied beforehand keep that data readable after the level has dropped its
 * enemies.
 */
#include "battle/swords/sword.h"

#include <gmock/gmock.h>

#include <memory>

#include "battle/battle_test.h"
#include "battle/effects/item_creater.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_data.h"
#include "battle/levels/enemies_controller.h"
#include "battle/skills/skill_base.h"
#include "battle/swords/scabbard.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// Enemies stand still, wherever the test puts them.
class Swords : public BattleTest {
protected:
    static void Line(Vec2 first, Vec2 others) {
        for (const auto& enemy : Enemies().enemyList) {
            enemy->parent->StopRoutines();
            enemy->parent->GetNode().SetWorldPosition(enemy == Enemies().enemyList.front() ? first : others);
        }
    }
    static Sword& FirstSword() { return *Fan().scabbardList.front()->sword; }
};

TEST_F(Swords, StandInAFanAndThenInItsWings) {
    StartBattle(1, 1, 20);
    const auto holder = [](size_t i) -> Node& { return Fan().scabbardList.at(i)->GetNode(); };
    // Neighbours stand 10 degrees apart around an upright middle: ten give -45 to 45, three give
    // -10, 0 and 10. From the eleventh on the wings take over, so holder 19 uses wing place 9.
    EXPECT_EQ(holder(0).rotation, -45);
    EXPECT_EQ(holder(9).rotation, 45);
    EXPECT_NEAR(holder(0).position.x, 1, 1e-5);
    EXPECT_NEAR(holder(0).position.y, -0.1, 1e-5);
    EXPECT_LT(Length(holder(19).WorldPosition() - Fan().extraScabbardPosList.at(9)->WorldPosition()), 1e-5);

    Option("ChangeSwordNum", "3");
    EXPECT_EQ(holder(1).position, Vec2(0, 1));
    EXPECT_EQ(holder(2).rotation, 10);
}

TEST_F(Swords, TheBlowThatBreaksTheLastOneLosesTheLevelAndStillLands) {
    StartBattle(10, 4);
    Line({0, 1}, {8, 8});
    const auto boss = Enemies().bossList.front();
    // A hit costs the sword as much durability as the enemy has armor, so the first blow breaks
    // it, and a health of 1 lets that same blow kill the boss.
    boss->Armor = FirstSword().swordData->_durability;
    boss->health = 1;
    FightToTheEnd();
    EXPECT_EQ(User().NowPassLevel, 9);
    EXPECT_FALSE(boss->isAlive);
    EXPECT_GT(User().Money, 0u);
    // The loss has already emptied the list when the boss dies, so its own removal finds nothing
    // and is logged once.
    EXPECT_EQ(Logged("怪物尝试在数组中剔除自己但已经被剔除"), 1);
}

TEST_F(Swords, GiveUpTurningTowardAPointInsideTheirCircle) {
    StartBattle(10, 1);
    Sword& sword = FirstSword();
    // The circle of a speed of 5 has a radius of 0.46.
    const Vec2 start = sword.GetNode().WorldPosition();
    // The enemy sits at the centre of the circle the sword would fly, so turning would keep it
    // 0.46 away for ever. The sword has to give up and let moveTween take it there.
    Line(start + Vec2{0.46f, 0}, {8, 8});
    LaunchAll();
    EXPECT_TRUE(PlayUntil([&] { return sword.moveTween.IsPlaying(); }, 1.5f));
}

TEST_F(Swords, HitWhatTheyDashThroughAtFourTimesTheirSpeed) {
    StartBattle(10, 1, 1, R"(, "BaseSwordSpeed": 20)");
    for (int i = 0; i < 24; ++i) {
        Enemies().CreatVentureBoss(0, 0, {}, {}, 0)->Armor = 0;
        const auto small = Enemies().CreatAEnemy(std::make_shared<EnemyData>(1000, 0, false, 0));
        const Vec2 start = FirstSword().GetNode().WorldPosition();
        // The small enemy stands between the sword and its target. It shifts by 0.03 each round
        // and the extra frames change the timing, so a movement step that jumped over it would
        // show. A health of 980 means one hit of 20, neither missed nor repeated.
        Line(start + Vec2{0, 7}, start + Vec2{0, 2 + 0.03f * static_cast<float>(i)});
        LaunchAll();
        Frames(20);
        EXPECT_EQ(small->health, 980u) << i;
        Frames(i % 6);
    }
}

TEST_F(Swords, AForgeReplacesAWaitingSwordButNotAFlyingOne) {
    StartBattle(1, 1);
    Scabbard& holder = *Fan().scabbardList.front();
    const auto record = holder.sword->swordData;
    record->AddLevel(5);
    holder.TryReloadSword(record);
    EXPECT_EQ(record->_durability, 140u);
    EXPECT_FALSE(holder.isChanged);

    LaunchAll();
    record->AddLevel(1);
    holder.TryReloadSword(record);
    // In flight the durability stays at that of the earlier forging; isChanged records that the
    // holder has a newer sword to hand out.
    EXPECT_EQ(record->_durability, 140u);
    EXPECT_TRUE(holder.isChanged);
}

using Cast = void (*)(const ItemCreater::Target&, uint64_t);

TEST_F(Swords, EachSkillHitsItsOwnAreaWithItsOwnKindOfDamage) {
    struct Case {
        const char* name;
        Cast cast;
        // Set to 100 on the target, this resistance must cancel the damage, which shows its kind.
        // Null means that none is set and the full 100 has to arrive.
        int EnemyData::*resisted;
        uint64_t toNeighbour;
        uint64_t toFarOne;
    };
    const Case cases[] = {
        {"ice", ItemCreater::CreatSkill_Bing, nullptr, 0, 0},
        {"lightning", ItemCreater::CreatSKill_Lei, nullptr, 0, 0},
        {"fire", ItemCreater::CreatBody_Huo, &EnemyData::resist_Fire, 100, 0},
        {"soil", ItemCreater::CreatSKill_YunShi, &EnemyData::resist_Soil, 100, 0},
        {"wind", ItemCreater::CreatSKill_FengRen, &EnemyData::resist_Wind, 100, 100},
        {"storm", [](const auto&, uint64_t d) { ItemCreater::CreatSKill_LeiBao(d); }, &EnemyData::resist_Aegis, 100,
         100},
        {"shower", [](const auto&, uint64_t d) { ItemCreater::CreatSKill_DaYunShi(d); }, nullptr, 100, 100},
    };
    StartBattle(200, 1);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Enemies().StartSavedLevel();
        Line({0, 0}, {-4, 0});
        const auto enemies = Enemies().enemyList;
        const auto lost = [&](size_t i) { return enemies[i]->maxHealth - enemies[i]->health; };
        // Has to follow Line, which puts all but the first at -4. At 1.6 this one is close enough
        // for the area skills to reach.
        enemies[1]->parent->GetNode().SetWorldPosition({1.6f, 0});
        if (each.resisted) *enemies[0].*each.resisted = 100;
        each.cast(enemies[0], 100);
        Wait(3);
        EXPECT_EQ(lost(0), each.resisted ? 0u : 100u);
        EXPECT_EQ(lost(1), each.toNeighbour);
        EXPECT_EQ(lost(2), each.toFarOne);
        EXPECT_EQ(ItemCreater::parent().GetInChildren<Skill_Base>(), nullptr);
    }
    EXPECT_EQ(Logged("范围技能碰撞到了非怪物单位"), 0);
}

TEST_F(Swords, IceTheSingleStrikeAndTheMeteorShowerPassEveryResistance) {
    const struct {
        const char* name;
        Cast cast;
    } cases[] = {
        {"ice", ItemCreater::CreatSkill_Bing},
        {"lightning", ItemCreater::CreatSKill_Lei},
        {"shower", [](const auto&, uint64_t d) { ItemCreater::CreatSKill_DaYunShi(d); }},
    };
    StartBattle(200, 1);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Enemies().StartSavedLevel();
        Line({0, 0}, {-4, 0});
        const auto boss = Enemies().enemyList.front();
        ASSERT_TRUE(boss->isBoss);
        // Whatever element such damage were taken for, the boss would turn most of it away.
        for (int EnemyData::*resist : {&EnemyData::resist_Critical, &EnemyData::resist_Ice, &EnemyData::resist_Fire,
                                       &EnemyData::resist_Soil, &EnemyData::resist_Wind, &EnemyData::resist_Aegis}) {
            *boss.*resist = 90;
        }
        each.cast(boss, 100);
        Wait(3);
        // With 90 in force, only 10 of the 100 would have come through.
        EXPECT_EQ(boss->maxHealth - boss->health, 100u);
    }
}

TEST_F(Swords, ASkillWhoseEnemyHasGoneDealsNothing) {
    StartBattle(1, 1);
    const auto enemy = Enemies().enemyList.front();
    ItemCreater::CreatSkill_Bing(enemy, 1000);
    // Clearing drops the enemy without killing it, so isAlive turns false only if the 1000 still
    // lands. The skill has to remove itself all the same.
    Enemies().Clear();
    Wait(2);
    EXPECT_TRUE(enemy->isAlive);
    EXPECT_EQ(ItemCreater::parent().ChildCount(), 0u);
}

}  // namespace

}  // namespace ember
