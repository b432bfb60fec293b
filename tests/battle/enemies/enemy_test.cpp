#include "battle/enemies/enemy.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/battle_test.h"
#include "battle/effects/item_creater.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/enemy_health_bar.h"
#include "battle/enemies/venture_panel_boss_camera_controller.h"
#include "engine/core/clock.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

class EnemyObjects : public BattleTest {
protected:
    static std::vector<EnemyHealthBar*> Bars() {
        std::vector<EnemyHealthBar*> bars;
        for (const auto& child : ItemCreater::parent().Children()) {
            if (auto* bar = child->Get<EnemyHealthBar>()) bars.push_back(bar);
        }
        return bars;
    }
    static EnemyHealthBar& BarOf(const std::shared_ptr<EnemyData>& enemy) {
        for (EnemyHealthBar* bar : Bars()) {
            if (bar->enemyData == enemy) return *bar;
        }
        throw std::logic_error("the enemy has no bar");
    }
    /// The boss first, who stands alone here, as do the last four; the second and third crowd each other.
    static inline const std::vector<Vec2> crowdOfTwo = {{-2.5f, 1.5f}, {0, 0},    {0.5f, 0.1f}, {-5, -1.5f},
                                                        {2.5f, -1.5f}, {5, 1.5f}, {5, -1}};
    /// Sets the enemies of a battle of so many down on these places, in their order, and lets the labels follow.
    void Stand(const std::vector<Vec2>& places) {
        const auto& enemies = Enemies().enemyList;
        ASSERT_EQ(enemies.size(), places.size());
        for (size_t i = 0; i < places.size(); ++i) enemies[i]->parent->GetNode().SetLocalPosition(places[i]);
        NextStep();
    }
    /// Plays frames until one of them has taken a physics step.
    void NextStep() {
        const int64_t step = App<Time>().step;
        while (App<Time>().step == step) Frames(1);
    }
};

TEST_F(EnemyObjects, ABossBarShowsItsOwnNodeAndKeepsUpWithEveryHit) {
    StartBattle(5, 1);
    const auto boss = Enemies().bossList.front();
    const auto normal = Enemies().enemyList.back();
    ASSERT_FALSE(normal->isBoss);
    EXPECT_EQ(Bars().size(), Enemies().enemyList.size());

    for (const auto& enemy : {boss, normal}) {
        SCOPED_TRACE(enemy->isBoss ? "boss" : "normal");
        EnemyHealthBar& bar = BarOf(enemy);
        EXPECT_EQ(bar.bossNode->IsActiveSelf(), enemy->isBoss);
        EXPECT_EQ(bar.sliderNode->IsActiveSelf(), !enemy->isBoss);
        EXPECT_EQ(bar.armorText->GetText(), UserDataGet::ConvertValueToString(enemy->Armor));

        enemy->ReceiveDamage(enemy->maxHealth / 4, DamageType::Normal);
        ASSERT_LT(enemy->health, enemy->maxHealth);
        EXPECT_FLOAT_EQ(bar.slider->Value(), static_cast<float>(enemy->health) / static_cast<float>(enemy->maxHealth));
        EXPECT_EQ(bar.valueText->GetText(), OutOf(enemy->health, enemy->maxHealth));
        NextStep();
        EXPECT_EQ(bar.GetNode().WorldPosition(), enemy->parent->GetNode().WorldPosition());
    }
}

TEST_F(EnemyObjects, AClearedLevelTakesItsBarsAtTheNextStepWithoutADeath) {
    StartBattle(5, 1);
    const auto enemies = Enemies().enemyList;
    const uint64_t money = User().Money;
    Enemies().Clear();
    NextStep();
    EXPECT_THAT(Bars(), testing::IsEmpty());
    for (const auto& enemy : enemies) EXPECT_TRUE(enemy->isAlive);
    EXPECT_EQ(User().Money, money);
}

TEST_F(EnemyObjects, BarsOfEnemiesOnOneSpotStandClearOfEachOtherAndOfTheBossAndStillFollowThem) {
    StartBattle(15, 1);  // A boss and six others, who stand still for a moment before they wander off.
    for (const auto& enemy : Enemies().enemyList) enemy->parent->GetNode().SetLocalPosition({0, 0});
    NextStep();

    const std::vector<EnemyHealthBar*> bars = Bars();
    ASSERT_EQ(bars.size(), 7);
    const Rect boss = Enemies().bossList.front()->parent->Body();
    for (size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i]->GetNode().WorldPosition(), bars[i]->enemyData->parent->GetNode().WorldPosition());
        if (!bars[i]->enemyData->isBoss) {
            EXPECT_FALSE(bars[i]->Footprint().Overlaps(boss)) << i;
        }
        for (size_t j = i + 1; j < bars.size(); ++j) {
            EXPECT_FALSE(bars[i]->Footprint().Overlaps(bars[j]->Footprint())) << i << j;
        }
    }
}

TEST_F(EnemyObjects, BarsStandUnderTheirEnemiesOrOverTheirNumbersWhenCrowdedAndLeaveOutTheirArmor) {
    StartBattle(15, 1);
    Stand(crowdOfTwo);
    const auto& enemies = Enemies().enemyList;

    // In canvas pixels, from the bar to its enemy's figure: under its feet when negative.
    const auto above = [](const EnemyHealthBar& bar) {
        const Rect body = bar.enemyData->parent->Body();
        const Rect shown = bar.Footprint();
        return (shown.min.y > body.min.y ? shown.min.y - body.max.y : shown.max.y - body.min.y) * pixelsPerUnit;
    };
    const EnemyHealthBar& one = BarOf(enemies[1]);
    const EnemyHealthBar& other = BarOf(enemies[2]);
    EXPECT_FALSE(one.armorLine->IsActive());
    EXPECT_FALSE(other.armorLine->IsActive());
    EXPECT_NEAR(above(one), -10, 1) << "the nearer stands just under its enemy's feet";
    EXPECT_NEAR((other.Footprint().min.y - enemies[2]->parent->NumbersTop()) * pixelsPerUnit, 10, 1)
        << "the other stands just over the damage numbers that rise from its enemy";
    for (const size_t i : {3, 4, 5, 6}) {
        const EnemyHealthBar& alone = BarOf(enemies[i]);
        EXPECT_NEAR(above(alone), -10, 1) << i;
        EXPECT_TRUE(alone.armorLine->IsActive()) << i;
    }
    const EnemyHealthBar& boss = BarOf(enemies[0]);
    EXPECT_EQ(boss.bossNode->position.y, enemies[0]->parent->HeadHeight()) << "a boss's mark stays over its head";
    EXPECT_FALSE(boss.armorLine->IsActive());
}

TEST_F(EnemyObjects, ABarThatStandsOffItsEnemyIsLedToItAndOneAtItsFeetIsNot) {
    StartBattle(15, 1);
    Stand(crowdOfTwo);
    const auto& enemies = Enemies().enemyList;

    // The leader's ends, in the world.
    const auto ends = [](const EnemyHealthBar& bar) {
        const Transform world = bar.leader->GetNode().WorldTransform();
        return std::pair{world.Point(bar.leader->from), world.Point(bar.leader->to)};
    };
    const EnemyHealthBar& over = BarOf(enemies[2]);
    ASSERT_GT(over.Footprint().min.y, enemies[2]->parent->NumbersTop()) << "the label stands over the numbers";
    ASSERT_FALSE(over.leader->IsEmpty());
    const auto [start, end] = ends(over);
    EXPECT_TRUE(enemies[2]->parent->Body().Contains(end)) << "it ends on its own enemy's figure";
    EXPECT_LT(Length(start - over.Footprint().Center()), Length(end - over.Footprint().Center()));
    EXPECT_NEAR(start.y, over.Footprint().min.y, 1e-4f) << "it leaves from the label's nearest edge";

    // The label just under its enemy's feet, and those of the enemies alone, are plainly their own.
    for (const size_t i : {1, 3, 4, 5, 6}) EXPECT_TRUE(BarOf(enemies[i]).leader->IsEmpty()) << i;
    EXPECT_TRUE(BarOf(enemies[0]).leader->IsEmpty()) << "the boss's mark stays over its head";

    // A leader follows its enemy as it walks, and goes once the label is back at its feet.
    enemies[2]->parent->GetNode().SetLocalPosition({-2.5f, -1.5f});
    NextStep();
    EXPECT_TRUE(over.leader->IsEmpty());
}

TEST_F(EnemyObjects, ABarWhoseEnemyStandsBeforeTheBossStaysNearItsEnemy) {
    StartBattle(15, 1);  // The boss first, then one before it and one at its feet; the last four stand far off.
    Stand({{-0.05f, 0.03f},
           {0.63f, -0.39f},
           {0.36f, 0.18f},
           {-3.5f, 0.66f},
           {1.92f, -1.36f},
           {-1.72f, -0.63f},
           {2.57f, -1.83f}});
    const auto& enemies = Enemies().enemyList;

    const Rect boss = enemies[0]->parent->Body();
    for (size_t i = 1; i < enemies.size(); ++i) {
        const EnemyHealthBar& bar = BarOf(enemies[i]);
        const Rect body = enemies[i]->parent->Body();
        const Rect shown = bar.Footprint();
        const float apart = std::max({shown.min.y - body.max.y, body.min.y - shown.max.y, 0.0f}) * pixelsPerUnit;
        EXPECT_LE(apart, 150) << i << ": a bar so far from its enemy seems another's";
        EXPECT_FALSE(shown.Overlaps(boss)) << i;
    }
}

TEST_F(EnemyObjects, TheBossPreviewShowsOneCopyInTheListsOrderOrNone) {
    StartBattle(1, 1);
    VenturePanelBossCameraController& preview = *Manager().VentureCameraController;
    const int count = static_cast<int>(preview.enemyList.size());
    ASSERT_EQ(count, static_cast<int>(Tables().BossList.size()));
    ASSERT_GE(count, 2);
    const auto shown = [&] {
        std::vector<int> indexes;
        for (int i = 0; i < count; ++i) {
            if (preview.enemyList[i]->GetNode().IsActiveSelf()) indexes.push_back(i);
        }
        return indexes;
    };
    EXPECT_THAT(shown(), testing::IsEmpty());
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(preview.enemyList[i]->GetNode().id, Tables().BossList[i].Prototype().id);
        EXPECT_EQ(preview.enemyList[i]->enemyData, nullptr);
    }

    const struct {
        int index;
        std::vector<int> shown;
    } cases[] = {{1, {1}}, {0, {0}}, {count - 1, {count - 1}}, {count, {}}, {count + 5, {}}, {-1, {}}};
    for (const auto& c : cases) {
        preview.OpenOne(1);
        preview.OpenOne(c.index);
        EXPECT_EQ(shown(), c.shown) << "index " << c.index;
    }
    preview.CloseAll();
    EXPECT_THAT(shown(), testing::IsEmpty());
}

}  // namespace
}  // namespace ember
