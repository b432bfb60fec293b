#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_test.h"
#include "battle/game_manager.h"
#include "battle/levels/enemies_controller.h"
#include "battle/swords/player.h"
#include "foundation/state/game_set.h"

namespace ember {

/// The game scene, with a player of chosen swords at a chosen level.
class BattleTest : public GameTest {
protected:
    /// `more` is further fields of the state, each after a comma.
    void StartBattle(int level, int weaponLevel, int swords = 1, std::string_view more = "") {
        std::string list;
        for (int i = 1; i <= swords; ++i) {
            list += fmt::format(R"({}{{"weaponLevel": {}, "swordIndex": {}}})", i > 1 ? "," : "", weaponLevel, i);
        }
        StartGame(
            fmt::format(R"({{"isTeachCom": true, "NowPassLevel": {}, "MaxPassLevel": {}, "PlayerSwordList": [{}]{}}})",
                        level, std::max(1, level - 1), list, more));
        Events();
    }

    static Player& Fan() { return *GameSet::instance().player; }
    static void LaunchAll() {
        while (Fan().IsCanShoot() && Enemies().IsHaveEnemy()) Fan().ShootSword();
    }
    void FightToTheEnd() {
        Manager().passFinishPanel->HideUI();  // Or its countdown would start another level meanwhile.
        LaunchAll();
        ASSERT_TRUE(PlayUntil([] { return !Enemies().IsHaveEnemy(); }, 600)) << "level " << User().NowPassLevel;
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const Event& event : Events()) names.push_back(event.name);
        return names;
    }
};

}  // namespace ember
