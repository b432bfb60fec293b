#include "soak/soak.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "battle/battle_test.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

using testing::HasSubstr;
using SoakRestart = BattleTest;

TEST_F(SoakRestart, IsJudgedByTheBestLevelOfTheLastSave) {
    // A level's end saves before it moves the best level on; stopped within the second after it, the game has saved
    // the level but not yet the new best level. That is no loss, but losing the files is.
    for (const bool losesFiles : {false, true}) {
        SCOPED_TRACE(losesFiles ? "files lost" : "files kept");
        StartBattle(2, 12, 5);
        LaunchAll();
        ASSERT_TRUE(PlayUntil([] { return User().MaxPassLevel == 2; }, 60));
        if (losesFiles) {
            for (const std::string& file : ListFiles(DataFolder())) std::filesystem::remove(DataFolder() + "/" + file);
            EXPECT_THAT([this] { CheckRestart(*this); }, testing::ThrowsMessage<DriverError>(HasSubstr("lost")));
        } else {
            EXPECT_NO_THROW(CheckRestart(*this));
            EXPECT_EQ(User().MaxPassLevel, 2);
        }
    }
}

/// Listens, and does nothing.
struct Leftover : Component {
    void Ignore() {}
};

/// The leak that once went unseen: every battle leaves ten nodes behind, each with a listener.
void LeaveALeak() {
    for (int i = 0; i < 10; ++i) {
        Leftover& leftover = App<Scene>().Root().AddChild("leftover").Add<Leftover>();
        _EventCenter::AddListener(EventCode::OnUpdateMoney, &leftover, &Leftover::Ignore);
    }
}

/// Far on and rich, with all twenty swords.
std::string Veteran() {
    std::string swords;
    for (int index = 1; index <= 20; ++index) {
        swords +=
            fmt::format(R"({}{{"swordIndex": {}, "weaponLevel": 10, "forgeLevel": 5}})", index > 1 ? "," : "", index);
    }
    return fmt::format(R"({{"isTeachCom": true, "NowPassLevel": 300, "MaxPassLevel": 300, "Money": 1000000000000,
                           "Jade": 1000000, "Souls": 1000000, "UnlockedWeaponLevel": 10, "PlayerSwordList": [{}]}})",
                       swords);
}

TEST(Soak, FailsOnALeakThatComesWithEveryBattle) {
    const std::string veteran = Veteran();
    const struct {
        const char* player;
        std::optional<std::string> state;
        double hours;
        bool leaks;
    } cases[] = {{"new", std::nullopt, 1, false},
                 {"new", std::nullopt, 0.25, true},
                 {"veteran", veteran, 0.25, false},
                 {"veteran", veteran, 0.25, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << (c.leaks ? ", leaking" : ""));
        Soak::Options options{.hours = c.hours, .taps = static_cast<int>(c.hours * 8000), .state = c.state};
        if (c.leaks) options.atBattleStart = LeaveALeak;
        EXPECT_EQ(Soak(options).Run(), !c.leaks);
    }
}

}  // namespace
}  // namespace ember
