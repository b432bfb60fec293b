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
#include "engine/graphics/drawing/draw_pass.h"
#include "engine/scene/node_search.h"
#include "engine/scene/scene.h"
#include "engine/widgets/control.h"
#include "foundation/foundation.h"
#include "foundation/presentation/ui.h"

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
    static inline const std::vector<Vec2> crowdOfTwo = {{-2.5f, 1.5f}, {0, 0},       {0.5f, 0.1f}, {-5.5f, -0.5f},
                                                        {3, -1.4f},    {5.2f, 1.5f}, {-5.5f, 1.8f}};
    /// Sets the enemies of a battle of so many down on these places, in their order, before they begin to wander,
    /// and keeps them there while their labels settle.
    void Stand(const std::vector<Vec2>& places) {
        const auto& enemies = Enemies().enemyList;
        ASSERT_EQ(enemies.size(), places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            enemies[i]->parent->StopRoutines();
            enemies[i]->parent->GetNode().SetLocalPosition(places[i]);
        }
        Wait(2);
    }
    /// In canvas pixels, from the bar to its enemy's figure: under its feet when negative.
    static float Above(const EnemyHealthBar& bar) {
        const Rect body = bar.enemyData->parent->Body();
        const Rect shown = bar.Footprint();
        return (shown.min.y > body.min.y ? shown.min.y - body.max.y : shown.max.y - body.min.y) * pixelsPerUnit;
    }
    static float Apart(const Rect& a, const Rect& b) {
        const float across = std::max({a.min.x - b.max.x, b.min.x - a.max.x, 0.0f});
        return std::max({across, a.min.y - b.max.y, b.min.y - a.max.y}) * pixelsPerUnit;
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
    StartBattle(15, 1);  // A boss and six others.
    Stand(std::vector<Vec2>(7, {0, 0}));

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

TEST_F(EnemyObjects, BarsOfACrowdStandClearNearTheirEnemiesAndKeepTheirArmor) {
    StartBattle(15, 1);
    Stand(crowdOfTwo);
    const auto& enemies = Enemies().enemyList;

    const EnemyHealthBar& one = BarOf(enemies[1]);
    const EnemyHealthBar& other = BarOf(enemies[2]);
    EXPECT_FALSE(one.Footprint().Grown(10 / pixelsPerUnit).Overlaps(other.Footprint()));
    for (const EnemyHealthBar* bar : {&one, &other}) {
        EXPECT_LE(Apart(bar->Footprint(), bar->enemyData->parent->Body()), 130);
        EXPECT_TRUE(bar->armorText->IsActive()) << "a crowd's labels keep their armor";
    }
    const auto atItsFeet = [](const EnemyHealthBar& bar) { return std::abs(Above(bar) + 10) < 1; };
    EXPECT_TRUE(atItsFeet(one) || atItsFeet(other)) << "one of the two stands just under its enemy's feet";
    for (const size_t i : {3, 4, 5, 6}) {
        const EnemyHealthBar& alone = BarOf(enemies[i]);
        EXPECT_NEAR(Above(alone), -10, 1) << i;
        EXPECT_TRUE(alone.armorText->IsActive()) << i;
    }
    const EnemyHealthBar& boss = BarOf(enemies[0]);
    EXPECT_EQ(boss.bossNode->position.y, enemies[0]->parent->HeadHeight()) << "a boss's mark stays over its head";
}

TEST_F(EnemyObjects, ABarThatStandsOffItsEnemyIsLedToItAndOneAtItsFeetIsNot) {
    StartBattle(15, 1);
    // The two of the crowd stand closer still, so that one label must stand off.
    std::vector<Vec2> places = crowdOfTwo;
    places[2] = {0.2f, 0.1f};
    Stand(places);
    const auto& enemies = Enemies().enemyList;

    // The leader's ends, in the world.
    const auto ends = [](const EnemyHealthBar& bar) {
        const Transform world = bar.leader->GetNode().WorldTransform();
        return std::pair{world.Point(bar.leader->from), world.Point(bar.leader->to)};
    };
    const size_t offIndex = std::abs(Above(BarOf(enemies[1])) + 10) < 1 ? 2 : 1;
    const EnemyHealthBar& off = BarOf(enemies[offIndex]);
    const Rect body = enemies[offIndex]->parent->Body();
    ASSERT_GT(Apart(off.Footprint(), body), 24) << "the other label stands off its enemy";
    ASSERT_FALSE(off.leader->IsEmpty());
    const auto [start, end] = ends(off);
    EXPECT_TRUE(body.Contains(end)) << "it ends on its own enemy's figure";
    EXPECT_LT(Length(start - off.Footprint().Center()), Length(end - off.Footprint().Center()));
    const Rect shown = off.Footprint();
    EXPECT_TRUE(std::min({std::abs(start.x - shown.min.x), std::abs(start.x - shown.max.x),
                          std::abs(start.y - shown.min.y), std::abs(start.y - shown.max.y)}) < 1e-4f)
        << "it leaves from the label's edge";

    // The label just under its enemy's feet, and those of the enemies alone, are plainly their own.
    for (const size_t i : {3ul - offIndex, 3ul, 4ul, 5ul, 6ul}) EXPECT_TRUE(BarOf(enemies[i]).leader->IsEmpty()) << i;
    EXPECT_TRUE(BarOf(enemies[0]).leader->IsEmpty()) << "the boss's mark stays over its head";

    // A leader follows its enemy as it walks, and goes once the label is back at its feet.
    enemies[offIndex]->parent->GetNode().SetLocalPosition({-2.5f, -1.5f});
    Wait(2);
    EXPECT_TRUE(off.leader->IsEmpty());
}

TEST_F(EnemyObjects, LabelsOfEnemiesThatWalkThroughEachOtherGiveWayWithoutJumpingAndNeverMeet) {
    StartBattle(1, 1);  // Three enemies: two walk towards each other along one line and past, the third stands by.
    Stand({{-3, 0}, {3, 0.2f}, {0, -1.6f}});
    const auto& enemies = Enemies().enemyList;
    std::vector<Vec2> last;
    std::vector<Vec2> firstOffsets;
    float longest = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        const float x = -3 + frame / 60.0f;
        enemies[0]->parent->GetNode().SetLocalPosition({x, 0});
        enemies[1]->parent->GetNode().SetLocalPosition({-x, 0.2f});
        Frames(1);
        std::vector<Vec2> now;
        for (const auto& enemy : enemies) now.push_back(BarOf(enemy).Footprint().Center() * pixelsPerUnit);
        for (size_t i = 0; i < now.size() && !last.empty(); ++i) longest = std::max(longest, Length(now[i] - last[i]));
        for (size_t i = 0; i < enemies.size(); ++i) {
            for (size_t j = i + 1; j < enemies.size(); ++j) {
                ASSERT_FALSE(BarOf(enemies[i]).Footprint().Overlaps(BarOf(enemies[j]).Footprint()))
                    << "frame " << frame << ": labels " << i << " and " << j << " meet";
            }
        }
        if (frame < 30) {
            // Still far apart: each label is carried along with its enemy, as one piece.
            const Vec2 offset = BarOf(enemies[0]).Footprint().min - BarOf(enemies[0]).GetNode().WorldPosition();
            if (firstOffsets.empty()) firstOffsets.push_back(offset);
            EXPECT_LT(Length(offset - firstOffsets.front()) * pixelsPerUnit, 0.5f) << "frame " << frame;
        }
        last = std::move(now);
    }
    EXPECT_LE(longest, 20) << "a label moved that far in one frame";
}

TEST_F(EnemyObjects, OnAnOpenFieldEachLabelSettlesRightAtItsEnemy) {
    // Three enemies with room to spare: one walks up to stand just behind another, from either side, from before it
    // or from behind it, so that their labels meet on the way and must share the room beside the two figures.
    const std::vector<Vec2> comings{{3, 0.24f}, {-3, 0.24f}, {0.43f, -2}, {0.43f, 2.5f}};
    for (const Vec2 from : comings) {
        StartBattle(1, 1);
        Stand({{0, 0}, from, {-4, 1.2f}});
        const auto& enemies = Enemies().enemyList;
        const Vec2 to{0.43f, 0.24f};
        for (int frame = 1; frame <= 90; ++frame) {
            enemies[1]->parent->GetNode().SetLocalPosition(from + (to - from) * (frame / 90.0f));
            Frames(1);
        }
        Wait(2);
        for (size_t i = 0; i < enemies.size(); ++i) {
            const EnemyHealthBar& bar = BarOf(enemies[i]);
            // Under its feet, or beside them where the other's label stands there: no further than a label is tall.
            EXPECT_LE(Apart(bar.Footprint(), enemies[i]->parent->Body()), 45)
                << "coming from " << from.x << "," << from.y << ": label " << i << " stands off its enemy";
        }
    }
}

TEST_F(EnemyObjects, NoLabelStandsUnderAControlOfTheBattle) {
    StartBattle(1, 1);  // One whose place under its feet is on the attack button; the others far off.
    Stand({{6, -1.3f}, {-3, 1}, {-3, -1}});
    std::vector<std::pair<std::string, Rect>> controls;
    ForEachNode(Manager().gameUI->GetNode(), [&](const Node& node) {
        if (node.Get<Control>() && node.IsActive()) controls.emplace_back(node.id, node.WorldRect());
    });
    ASSERT_THAT(controls, testing::Not(testing::IsEmpty()));

    for (const auto& enemy : Enemies().enemyList) {
        const Rect shown = BarOf(enemy).Footprint();
        for (const auto& [id, rect] : controls) EXPECT_FALSE(shown.Overlaps(rect)) << "under " << id;
    }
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

TEST_F(EnemyObjects, FiguresFurtherUpTheFieldAreDrawnBehindThoseBelowThemTheBossIncluded) {
    StartBattle(15, 1);
    // The boss in the middle; one just behind it and one just before it, and the rest in a column up the field.
    Stand({{0, 0}, {0.2f, 0.4f}, {-0.2f, -0.4f}, {3, -1}, {3, -0.5f}, {3, 0.5f}, {3, 1}});
    std::vector<const EnemyData*> drawn;
    DrawPass pass;
    for (const DrawPass::Item& item : pass.Order(App<Scene>().Root())) {
        const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(item.graphic);
        if (const Enemy* enemy = skeleton ? skeleton->GetNode().GetInParents<Enemy>() : nullptr) {
            drawn.push_back(enemy->enemyData.get());
        }
    }
    const auto& enemies = Enemies().enemyList;
    const auto at = [&](size_t i) { return enemies[i].get(); };
    EXPECT_THAT(drawn, testing::ElementsAre(at(6), at(5), at(1), at(0), at(2), at(4), at(3)));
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
