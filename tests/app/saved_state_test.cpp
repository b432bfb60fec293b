// A stored state that play cannot make, as an edited or damaged save may hold, in the whole game.

#include <fmt/core.h>

#include "app/game_test.h"
#include "platform/json.h"

namespace ember {
namespace {

using OversizedStateTest = GameTest;

std::string WithSwords(int count) {
    std::string swords;
    // Each entry but the first brings its own comma, so a count of 0 gives an empty list. Doubled
    // braces come out of fmt as single ones.
    for (int i = 0; i < count; ++i) swords += fmt::format(R"({}{{"weaponLevel": 1}})", i > 0 ? "," : "");
    return fmt::format(R"({{"isTeachCom": true, "NowPassLevel": 5, "MaxPassLevel": 4, "PlayerSwordList": [{}]}})",
                       swords);
}

TEST_F(OversizedStateTest, ThirtyThousandSwordsFightAsTwentyDo) {
    const auto playAMinute = [&](int swords) {
        StartGame(WithSwords(swords));
        Wait(5);
        // Counted before the autoplay, so that both runs are compared at the same moment.
        const Stats stats = GetStats();
        Autoplay(60);
        return stats;
    };
    const Stats usual = playAMinute(20);
    Stop();
    const Stats cut = playAMinute(30'000);
    EXPECT_EQ(std::tuple(cut.nodes, cut.listeners), std::tuple(usual.nodes, usual.listeners));
    EXPECT_EQ(Logged("it held 30000 entries"), 1);
    const std::string state = State();
    // An entry is 18 characters and a comma, so 30,000 of them written back as they came would
    // take about 570,000.
    EXPECT_LT(state.size(), 100'000u);
    EXPECT_GT(Json::Parse(state)["MaxPassLevel"].Int(), 5) << "it fights on and wins";
}

}  // namespace
}  // namespace ember
