/*
 * Runs a level from its creation to its settlement. CreatEnemyForLevel() and CreatVentureBoss()
 * clear what is left, spawn the enemies and store the two callbacks; EnemyDead() then takes the
 * dead off the lists and broadcasts OnPassFinish once the level is won. The handler of that event
 * settles progress, runs one callback, clears the field and shows the result. The lists share
 * ownership of the enemy data, and a boss stands in both of them.
 */
#include "battle/levels/enemies_controller.h"

#include <utility>

#include "battle/enemies/enemy.h"
#include "battle/game_manager.h"
#include "battle/swords/player.h"
#include "engine/core/random.h"
#include "foundation/foundation.h"
#include "services/core/vx_sdk_manager.h"

namespace ember {
namespace {

constexpr int reviewLevel = 17;

struct Wave {
    int statLevel;
    bool hasBoss;
    int others;
};

// Chooses the stat level and the make-up of a level. Normal level 7 gets 7 % 5 + 2 = 4 plain
// enemies, level 10 a boss with 2 others, and level 15 a boss with 6. Trial level 3 gets four
// plain enemies with the stats of level 30.
Wave WaveOf(int passLevel, PassType passType) {
    switch (passType) {
        case PassType::Normal:
            if (!EnemiesController::IsBossLevel(passLevel)) return {passLevel, false, passLevel % 5 + 2};
            return {passLevel, true, passLevel == 10 || passLevel == 20 ? 2 : 6};
        case PassType::Trial: return {SaturatingMul(passLevel, 10), false, 4};
        case PassType::LM: return {SaturatingMul(passLevel, 10), true, 6};
        default: _QelLog::Error(passType, ""); return {passLevel, false, 1};
    }
}

void WinNormalLevel(UserData& user) {
    // The flag must be cleared before it is tested. Once the boss of level 10 has beaten the
    // player, winning level 9 leaves both level numbers alone; winning level 10 itself clears the
    // flag, records 10 as the best and moves on to 11.
    if (EnemiesController::IsBossLevel(user.NowPassLevel)) user.IsLoseForBossPass = false;
    if (!user.IsLoseForBossPass) {
        user.MaxPassLevel = user.NowPassLevel;
        user.NowPassLevel = SaturatingAdd(user.NowPassLevel, 1);
        TriggerTask(TaskEnum::PassReach, user.MaxPassLevel);
        SDKManager::ReportProperty("Level", user.NowPassLevel);
    }
    user.LockData.UpdateLockData();
    if (user.MaxPassLevel == reviewLevel) VxSDKManager::Instance().Review();
}

/// The player repeats the level below until they ask for the boss again.
void LoseBossLevel(UserData& user) {
    --user.NowPassLevel;
    user.IsLoseForBossPass = true;
    SDKManager::ReportProperty("Level", user.NowPassLevel);
}

void SettleNormalLevel(bool isWin) {
    UserData& user = User();
    SDKManager::PassFinish(user.NowPassLevel, isWin);
    _QelLog::Print(user.NowPassLevel, "普通关卡结束");
    if (isWin) {
        WinNormalLevel(user);
    } else if (EnemiesController::IsBossLevel(user.NowPassLevel)) {
        LoseBossLevel(user);
    }
}

bool Unlist(std::vector<std::shared_ptr<EnemyData>>& list, const EnemyData& enemyData) {
    // Compares addresses, not values, since two enemies of one level can have equal stats. False
    // means that the enemy had already left the list.
    return std::erase_if(list, [&](const auto& listed) { return listed.get() == &enemyData; }) > 0;
}

}  // namespace

EnemiesController& Enemies() {
    return *GameSet::instance().enemiesController;
}

void EnemiesController::OnCreate() {
    GameSet::instance().enemiesController = this;
    Listen(EventCode::OnPassFinish, &EnemiesController::OnPassFinish);
}

Vec2 EnemiesController::GetARandomPos() {
    return {RandomFloat(-0.5f, 0.5f) * 12, RandomFloat(-0.5f, 0.5f) * 4};
}

void EnemiesController::StartSavedLevel() {
    CreatEnemyForLevel(User().NowPassLevel, PassType::Normal, {}, {});
}

void EnemiesController::CreatEnemyForLevel(int passLevel, PassType passType, Action onWin, Action onLose) {
    if (passType == PassType::Normal) {
        _QelLog::Print(passLevel, "普通关卡开始");
        SDKManager::PassStart(passLevel);
    }
    Wave wave = WaveOf(passLevel, passType);
    GameSet::instance().passType = passType;
    // Only the stats fall back to the saved level; the boss and the number of others still come
    // from the number passed in. Trial level 0 gives 0 * 10 = 0 and so takes this path.
    if (wave.statLevel <= 0) {
        wave.statLevel = User().NowPassLevel;
        _QelLog::Warning(wave.statLevel, "设定关卡低于1?");
    }
    _QelLog::Print(wave.statLevel, "关卡开始");

    // Clearing also drops both callbacks, so it has to come before BeginBattle() stores the new
    // ones.
    Clear();
    if (IsHaveEnemy() || IsHaveBoss()) _QelLog::Error(enemyList.size(), "敌人生成时未清除原敌人列表");
    // The boss is spawned first to stand at the front of enemyList, which TryGetRandomEnemy()
    // relies on.
    if (wave.hasBoss) CreatAEnemy(GetEnemyValueForLevel(wave.statLevel, true));
    for (int i = 0; i < wave.others; ++i) CreatAEnemy(GetEnemyValueForLevel(wave.statLevel, false));
    BeginBattle(std::move(onWin), std::move(onLose));
}

std::shared_ptr<EnemyData> EnemiesController::CreatVentureBoss(int enemyLevel, int resist, Action onWin, Action onLose,
                                                               int index) {
    if (enemyLevel < 0) _QelLog::Error(enemyLevel, "");
    // The stat level is enemyLevel * 20 + 180, so level 0 gives 180 and level 3 gives 240.
    const auto stats = GetEnemyValueForLevel(VentureBossLevel(enemyLevel), true);
    if (!stats) return nullptr;  // A level below the enemy table has no boss; the running level goes on.
    Clear();
    const std::vector<Template>& models = Tables().BossList;
    // Any index outside the list, not just -1, picks a random model.
    if (index < 0 || index >= std::ssize(models)) index = RandomInt(0, static_cast<int>(models.size()));
    auto boss = Spawn(models[index], std::make_shared<EnemyData>(stats->health, stats->Armor, true, resist));
    if (!boss) return nullptr;
    boss->parent->GetNode().SetLocalPosition({0, 0});
    // A kind other than Normal keeps OnPassFinish() from touching the player's level progress.
    GameSet::instance().passType = PassType::HardBoss;
    BeginBattle(std::move(onWin), std::move(onLose));
    return boss;
}

std::shared_ptr<EnemyData> EnemiesController::CreatAEnemy(std::shared_ptr<EnemyData> enemyData) {
    if (!_QelLog::IsNotNull(enemyData)) return nullptr;
    const std::vector<Template>& models = enemyData->isBoss ? Tables().BossList : Tables().EnemyList;
    return Spawn(models[RandomInt(0, static_cast<int>(models.size()))], std::move(enemyData));
}

std::shared_ptr<EnemyData> EnemiesController::Spawn(const Template& model, std::shared_ptr<EnemyData> enemyData) {
    const Ref<Enemy> enemy = model.Instantiate<Enemy>(GetNode());
    if (!_QelLog::IsNotNull(enemy)) return nullptr;
    enemy->Init(enemyData, *this);
    enemyList.push_back(enemyData);
    if (enemyData->isBoss) bossList.push_back(enemyData);
    return enemyData;
}

void EnemiesController::BeginBattle(Action onWin, Action onLose) {
    winCall = std::move(onWin);
    loseCall = std::move(onLose);
    // The callbacks are in place before anyone hears of the battle, so a listener that ends it at
    // once still reaches the right one.
    _EventCenter::Broadcast(EventCode::OnBattleStart);
}

std::shared_ptr<EnemyData> EnemiesController::TryGetRandomEnemy() const {
    if (enemyList.empty()) return nullptr;
    // The last one listed is spared while another lives, which keeps the swords on a boss.
    return enemyList[RandomInt(0, static_cast<int>(enemyList.size()) - 1)];
}

// A level is won when its last enemy dies, or when its last boss dies while others still live;
// those others are removed by Clear(). If a boss is the last enemy, the first branch announces the
// win and the final test fails, as nobody is left. The data is read again after it has left the
// list, so the caller must keep it alive.
void EnemiesController::EnemyDead(const EnemyData& enemyData) {
    if (!Unlist(enemyList, enemyData)) {
        _QelLog::Warning(enemyData.maxHealth, "怪物尝试在数组中剔除自己但已经被剔除");
    } else if (!IsHaveEnemy()) {
        _EventCenter::Broadcast(EventCode::OnPassFinish, true);
        PlaySound(Tables().PassWinAudio);
    }
    if (!enemyData.isBoss) return;
    Unlist(bossList, enemyData);
    if (!IsHaveBoss() && IsHaveEnemy()) _EventCenter::Broadcast(EventCode::OnPassFinish, true);
}

void EnemiesController::Forfeit() {
    // The broadcast comes first because OnPassFinish() shows the result panel, which the next line
    // then hides.
    _EventCenter::Broadcast(EventCode::OnPassFinish, false);
    Manager().passFinishPanel->HideUI();
}

void EnemiesController::OnPassFinish(bool isWin) {
    GameSet::instance().SaveUserData();
    if (IsHaveEnemy()) _QelLog::Print(enemyList.size(), "关卡强制结束,敌人清除");
    if (GameSet::instance().passType == PassType::Normal) SettleNormalLevel(isWin);
    // The callback is taken out before it runs, so a nested finish can't run it twice. Clear()
    // follows, so a callback must not spawn the next level directly: its enemies would be removed
    // here.
    Invoke(std::exchange(isWin ? winCall : loseCall, nullptr));
    Clear();
    Manager().passFinishPanel->ShowUI(isWin);
}

void EnemiesController::Clear() {
    // Both callbacks are dropped without being called, so whoever started the running level hears
    // nothing.
    winCall = loseCall = nullptr;
    for (const auto& enemy : enemyList) enemy->parent->Destroy();
    enemyList.clear();
    bossList.clear();
    GameSet::instance().player->ReloadScabbard(false);
}

}  // namespace ember
