#include "soak/soak.h"

#include <gmock/gmock.h>

#include "battle/battle_test.h"
#include "engine/core/numbers.h"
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
            for (const std::string& file : ListFiles(DataFolder())) RemoveFile(DataFolder() + "/" + file);
            EXPECT_THAT([this] { CheckRestart(*this); }, testing::ThrowsMessage<DriverError>(HasSubstr("lost")));
        } else {
            EXPECT_NO_THROW(CheckRestart(*this));
            EXPECT_EQ(User().MaxPassLevel, 2);
        }
    }
}

TEST(SoakFigures, LeaveOutWhatTheSwordsBringOrFailWhenItIsMoreThanTheWhole) {
    EXPECT_EQ(LeftOut(900, 300, "nodes"), 600);
    EXPECT_EQ(LeftOut(300, 300, "nodes"), 0);
    // Once wrapped below zero, or stopped at it, every figure was the same and nothing could be seen to grow.
    EXPECT_THAT([] { LeftOut(300, 301, "the nodes"); },
                testing::ThrowsMessage<DriverError>(HasSubstr("the nodes: 300 less 301 would fall below zero")));
    EXPECT_THROW(LeftOut(300, SaturatingMul(size_t{20}, SIZE_MAX / 4), "the nodes"), DriverError);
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

/// Who plays a soak, with or without the leak. A leak shows within a quarter of an hour; a new player who does not
/// leak plays for an hour, past the first showing of every screen.
struct Subject {
    const char* name;
    bool isVeteran;
    bool leaks;
};

void PrintTo(const Subject& subject, std::ostream* out) {
    *out << subject.name;
}

class SoakTest : public testing::TestWithParam<Subject> {};

TEST_P(SoakTest, FailsOnlyOnALeakThatComesWithEveryBattle) {
    const Subject& subject = GetParam();
    const double hours = subject.isVeteran || subject.leaks ? 0.25 : 1;
    Soak::Options options{.hours = hours, .taps = static_cast<int>(hours * 8000)};
    if (subject.isVeteran) options.state = Veteran();
    if (subject.leaks) options.atBattleStart = LeaveALeak;
    EXPECT_EQ(Soak(options).Run(), !subject.leaks);
}

constexpr Subject subjects[] = {{"NewPlayer", false, false},
                                {"LeakingNewPlayer", false, true},
                                {"Veteran", true, false},
                                {"LeakingVeteran", true, true}};
INSTANTIATE_TEST_SUITE_P(, SoakTest, testing::ValuesIn(subjects), testing::PrintToStringParamName());

}  // namespace
}  // namespace ember
