/*
 * Plays whole levels and checks what they are made of, how they end and what follows. Enemy
 * strength is compared with fixed numbers and the sword table, and a level's enemies with its
 * number and kind. Other tests fight to the end and read the player's progress, money and events;
 * the sword level chosen before the fight decides who wins.
 */
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "battle/battle_test.h"
#include "battle/game_manager.h"
#include "battle/levels/enemies_controller.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

using testing::Contains;
using Levels = BattleTest;

TEST_F(Levels, EnemiesKeepPaceWithTheSwordTable) {
    StartBattle(1, 1);
    const uint64_t lastAttack = Tables().SwordList[40].baseAttack;
    // Used for level 1025, whose health is 3.5 times the attack of entry 40 and whose armor is
    // 0.04 of its durability, cut to a whole number, plus 25.
    const auto lastArmor = Truncate<uint64_t>(static_cast<float>(Tables().SwordList[40].baseDurability) * 0.04f);
    const std::tuple<int, bool, uint64_t, uint64_t> cases[] = {
        {5, false, 60, 4},
        {6, false, 74, 4},
        {24, false, 117, 7},
        {25, false, 159, 9},
        {7, true, 380, 20},
        {15, true, 432, 12},
        {30, true, 1520, 30},
        {20, true, 1080, 28},
        {1025, false, Truncate<uint64_t>(3.5f * static_cast<float>(lastAttack)), lastArmor + 25},
    };
    for (const auto& [level, isBoss, health, armor] : cases) {
        const auto enemy = EnemiesController::GetEnemyValueForLevel(level, isBoss);
        EXPECT_EQ(std::pair(enemy->health, enemy->Armor), std::pair(health, armor)) << "level " << level;
    }
    EXPECT_EQ(EnemiesController::GetEnemyValueForLevel(-25, false), nullptr);
    const auto running = Enemies().enemyList;
    EXPECT_EQ(Enemies().CreatVentureBoss(-11, 0, {}, {}, -1), nullptr);
    EXPECT_EQ(Enemies().enemyList, running);
    // This level is 7 below the largest int. Its health has to stop at the top of the 64-bit range
    // instead of wrapping round to a small number.
    EXPECT_EQ(EnemiesController::GetEnemyValueForLevel(2'147'483'640, true)->health, UINT64_MAX);
}

TEST_F(Levels, AreBuiltFromTheirNumberAndKind) {
    StartBattle(1, 1);
    // The last column is the level whose ordinary health the last enemy listed must have: a Trial
    // or LM of 3 draws on level 30, while a HardBoss of 8 stays at 8 and its single enemy is not
    // flagged as a boss.
    const std::tuple<int, PassType, size_t, bool, int> cases[] = {
        {1, PassType::Normal, 3, false, 1},  {4, PassType::Normal, 6, false, 4},   {5, PassType::Normal, 7, true, 5},
        {10, PassType::Normal, 3, true, 10}, {25, PassType::Normal, 7, true, 25},  {3, PassType::Trial, 4, false, 30},
        {3, PassType::LM, 7, true, 30},      {8, PassType::HardBoss, 1, false, 8},
    };
    for (const auto& [level, kind, count, hasBoss, statLevel] : cases) {
        Enemies().CreatEnemyForLevel(level, kind, {}, {});
        ASSERT_EQ(Enemies().enemyList.size(), count) << "level " << level;
        EXPECT_EQ(Enemies().enemyList.front()->isBoss, hasBoss);
        EXPECT_EQ(Enemies().enemyList.back()->health,
                  EnemiesController::GetEnemyValueForLevel(statLevel, false)->health);
    }
}

TEST_F(Levels, AWinPaysAdvancesAndStartsTheNextAfterItsCountdown) {
    StartBattle(1, 3);
    FightToTheEnd();
    EXPECT_EQ(User().Money, 3u * 10);
    EXPECT_EQ(std::pair(User().NowPassLevel, User().MaxPassLevel), std::pair(2, 1));
    EXPECT_THAT(EventNames(), Contains("Level_Success"));
    Wait(2.8f);
    EXPECT_FALSE(Enemies().IsHaveEnemy());
    Wait(0.4f);
    EXPECT_EQ(Enemies().enemyList.size(), 4u);
}

TEST_F(Levels, ALostBossSendsThePlayerBackUntilItIsBeaten) {
    StartBattle(100, 1);
    FightToTheEnd();
    EXPECT_THAT(EventNames(), Contains("Level_Fail"));
    EXPECT_EQ(User().NowPassLevel, 99);

    Option("ChangeSwordLevel", "12");
    Enemies().StartSavedLevel();
    FightToTheEnd();
    // The win at 99 does not lead on to 100: after a lost boss the player repeats this level until
    // the button calls the boss again.
    EXPECT_EQ(User().NowPassLevel, 99);

    Tap("PassUIController.reloadBossPassBtn");
    FightToTheEnd();
    EXPECT_EQ(std::pair(User().NowPassLevel, User().MaxPassLevel), std::pair(101, 100));
    EXPECT_FALSE(User().IsLoseForBossPass);
}

TEST_F(Levels, VenturesRunTheirOwnActionsAndLeaveTheLevelNumberAlone) {
    StartBattle(30, 1);
    for (const PassType kind : {PassType::Trial, PassType::LM, PassType::HardBoss}) {
        for (const bool isStrong : {false, true}) {
            Option("ChangeSwordLevel", isStrong ? "20" : "1");
            // Made anew for each fight, so a single element proves that just one of the two
            // actions ran, and ran once.
            std::vector<bool> results;
            const Action win = [&] { results.push_back(true); };
            const Action lose = [&] { results.push_back(false); };
            if (kind == PassType::HardBoss) {
                Enemies().CreatVentureBoss(1, 40, win, lose, -1);
            } else {
                Enemies().CreatEnemyForLevel(20, kind, win, lose);
            }
            FightToTheEnd();
            EXPECT_THAT(results, testing::ElementsAre(isStrong)) << EnumName(kind);
            EXPECT_EQ(User().NowPassLevel, 30);
        }
    }
}

TEST_F(Levels, ABossResistsOnlyWhatIsNotPlainAndItsDeathWinsAtOnce) {
    StartBattle(5, 1);
    const auto boss = Enemies().bossList.front();
    boss->resist_Critical = 50;
    boss->resist_Fire = 100;
    boss->ReceiveDamage(100, DamageType::Critical);
    boss->ReceiveDamage(100, DamageType::Fire);
    boss->ReceiveDamage(20, DamageType::Normal);
    // Half of the critical 100 and the whole plain 20 come off the 270. A resistance of 100 leaves
    // nothing of the fire, which is logged instead.
    EXPECT_EQ(boss->health, 270u - 50 - 20);
    EXPECT_EQ(Logged("伤害<=0"), 1);

    boss->ReceiveDamage(200, DamageType::Normal);
    EXPECT_EQ(User().NowPassLevel, 6);
    EXPECT_EQ(User().Money, 8u);
}

TEST_F(Levels, TheLastEnemyListedIsATargetOnlyWhenItIsAlone) {
    StartBattle(1, 1);
    const auto enemies = Enemies().enemyList;
    for (size_t living = enemies.size(); living > 0; --living) {
        std::set<std::shared_ptr<EnemyData>> targets;
        for (int i = 0; i < 50; ++i) targets.insert(Enemies().TryGetRandomEnemy());
        EXPECT_EQ(targets.contains(enemies.back()), living == 1);
        // Three living enemies give two targets, two give one, and the last one standing is a
        // target itself. Fifty draws make it all but certain that both of two candidates turn up.
        EXPECT_EQ(targets.size(), std::max<size_t>(living - 1, 1));
        Enemies().enemyList.front()->ReceiveDamage(60, DamageType::Normal);
    }
    EXPECT_EQ(Enemies().TryGetRandomEnemy(), nullptr);
}

TEST_F(Levels, TwoThousandInARowEachEndAndLeaveNothingBehind) {
    StartBattle(201, 40, 3);
    const auto settled = [&] {
        Enemies().Clear();
        Manager().passFinishPanel->HideUI();
        Wait(5);
        return std::pair(GetStats().nodes, GetStats().listeners);
    };
    // One fight comes before the first count, so that nodes and listeners made once and kept do
    // not look like a leak.
    FightToTheEnd();
    const auto before = settled();
    // A fatal failure inside a helper leaves only that helper, so the loop has to ask for it.
    for (int i = 0; i < 2000 && !HasFatalFailure(); ++i) {
        Enemies().StartSavedLevel();
        FightToTheEnd();
    }
    EXPECT_GT(User().NowPassLevel, 900);
    EXPECT_EQ(settled(), before);
}

}  // namespace

}  // namespace ember
