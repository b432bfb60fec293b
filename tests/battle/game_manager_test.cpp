/*
 * Checks the battle clock by counting fixed steps in a watcher and noting that count at every
 * second and minute event.
 */
#include "battle/game_manager.h"

#include <gmock/gmock.h>

#include <vector>

#include "battle/battle_test.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// Notes how many steps had gone by at each tick of the game's clock.
struct ClockWatcher : Object {
    ClockWatcher() {
        _EventCenter::AddListener(EventCode::OnFixedUpdateTrigger, this, &ClockWatcher::OnStep);
        _EventCenter::AddListener(EventCode::OnMainTimerTrigger, this, &ClockWatcher::OnSecond);
        _EventCenter::AddListener(EventCode::OnMinutesTimerTrigger, this, &ClockWatcher::OnMinute);
    }
    void OnStep() { ++steps; }
    void OnSecond() { seconds.push_back(steps); }
    void OnMinute() { minutes.push_back(steps); }

    int steps = 0;
    std::vector<int> seconds, minutes;
};

using GameClock = BattleTest;

TEST_F(GameClock, TicksEveryFiftyOneStepsAndEndsAMinuteOnItsSixtiethTick) {
    StartBattle(1, 1);
    // Zeroed right before the watcher is made, so that both count from the same step.
    Manager().secondsCounter = 0;
    Manager().minutesCounter = 0;
    ClockWatcher watcher;
    Wait(63);
    // Ticks 51 steps apart put the 61st at step 3111 and a 62nd at 3162, so the wait has to end
    // between them.
    ASSERT_EQ(watcher.seconds.size(), 61u);
    EXPECT_EQ(watcher.seconds[0], 50);
    EXPECT_EQ(watcher.seconds[60] - watcher.seconds[59], 51);
    EXPECT_THAT(watcher.minutes, testing::ElementsAre(watcher.seconds[59]));
}

}  // namespace

}  // namespace ember
