#pragma once

#include <memory>
#include <vector>

#include "battle/enemies/enemy_data.h"
#include "engine/scene/template.h"
#include "foundation/presentation/game_component.h"
#include "foundation/tables/kinds.h"

namespace ember {

/// Builds a level from its number and kind, keeps its living enemies, and settles its end.
class EnemiesController : public GameComponent {
public:
    int vacancyPool = 0;
    /// A boss comes first.
    std::vector<std::shared_ptr<EnemyData>> enemyList;
    std::vector<std::shared_ptr<EnemyData>> bossList;
    /// Holds back the timed auto-attack.
    bool isDelaying = false;
    Action winCall;
    Action loseCall;

    FIELDS(GameComponent, vacancyPool, isDelaying)

    /// The health and armor of a level's enemies; null for a level below -24.
    static std::shared_ptr<EnemyData> GetEnemyValueForLevel(int passCount, bool isBoss);
    /// `factor` times a plain enemy's health at the best level: the scale of every reward that grows with the game.
    static uint64_t ScaledToBestLevel(float factor);
    static bool IsBossLevel(int passLevel) { return passLevel % 5 == 0; }
    static int VentureBossLevel(int enemyLevel) { return SaturatingAdd(SaturatingMul(enemyLevel, 20), 180); }
    static Vec2 GetARandomPos();

    void CreatEnemyForLevel(int passLevel, PassType passType, Action onWin, Action onLose);
    void StartSavedLevel();
    /// An `index` of -1 takes any boss model.
    std::shared_ptr<EnemyData> CreatVentureBoss(int enemyLevel, int resist, Action onWin, Action onLose, int index);
    std::shared_ptr<EnemyData> CreatAEnemy(std::shared_ptr<EnemyData> enemyData);
    /// Ends the running level as lost, without the pause of its result panel.
    void Forfeit();
    /// Ends whatever runs without settling it.
    void Clear();

    void EnemyDead(const EnemyData& enemyData);
    std::shared_ptr<EnemyData> TryGetRandomEnemy() const;
    bool IsHaveBoss() const { return !bossList.empty(); }
    bool IsHaveEnemy() const { return !enemyList.empty(); }
    const std::vector<std::shared_ptr<EnemyData>>& GetBossList() const { return bossList; }
    void PassFinish(bool /*isWin*/) {}

private:
    void OnCreate() override;
    void OnPassFinish(bool isWin);
    std::shared_ptr<EnemyData> Spawn(const Template& model, std::shared_ptr<EnemyData> enemyData);
    void BeginBattle(Action onWin, Action onLose);
};

EnemiesController& Enemies();

}  // namespace ember
