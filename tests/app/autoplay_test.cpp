/*
 * Lets the autoplayer run the game and judges it by what it has reached: the player's data and the
 * analytics events. The first test begins as a new player, the others from a save made for the
 * case. Autoplay takes a time limit in seconds and, in most calls, a condition, and its result
 * tells whether that condition was met in time.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/game_test.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

class AutoplayTest : public GameTest {
protected:
    /// How often analytics has heard of each event since the last call.
    std::map<std::string, int> EventCounts() {
        std::map<std::string, int> counts;
        // A new name starts from zero, so a name is in the map only when its event was heard at
        // least once.
        for (const Event& event : Events()) ++counts[event.name];
        return counts;
    }
};

TEST_F(AutoplayTest, ANewPlayerReachesTheTowerAndTheEndOfTheScriptedTasks) {
    Start({});
    ASSERT_TRUE(Autoplay(15 * 60, [] { return GameSet::instance().isLoad && User().MaxPassLevel >= 20; }));
    EXPECT_TRUE(User().isTeachCom);
    // The index counts from 0, so it equals the size once the last row is done; the message adds 1
    // to name the row.
    EXPECT_TRUE(Autoplay(40 * 60, [] { return User().TeachTaskIndex == std::ssize(Tables().TeachTaskList); }))
        << "held up by row " << User().TeachTaskIndex + 1;

    EXPECT_GT(User().VentureData.ventureMaxPassCount_1, 1);
    EXPECT_THAT(User().IAPData.DeliveredOrders, testing::IsEmpty());
    const int boosts = User().SpeedUpLevel + User().MoneyUpLevel;
    EXPECT_GT(boosts, 0);
    // One boost at once and one more for each 180 seconds: after 900 seconds, at most 6.
    EXPECT_LE(boosts, Time::Seconds() / 180 + 1);
}

TEST_F(AutoplayTest, ANewSwordDoesNotWaitForTheOreOfTheLead) {
    // The lead's next evolution takes more copper than the player holds, the blank only one copper and one iron.
    StartGame(R"({"isTeachCom": true, "NowPassLevel": 100, "MaxPassLevel": 100, "UnlockedWeaponLevel": 4,
                  "PlayerSwordList": [{"swordIndex": 1, "weaponLevel": 4, "forgeLevel": 9},
                                      {"swordIndex": 2, "weaponLevel": 0, "forgeLevel": 9}]})");
    const auto& price = Tables().ForgeNeedsOreList[4].oreData;
    // If the table asked for a single copper, the lead would not be held up and the test would
    // prove nothing.
    ASSERT_TRUE(std::ranges::any_of(
        price, [](const OreData& ore) { return ore.enum_ == OreEnum::CopperOre && ore.count > 1; }));
    EXPECT_TRUE(Autoplay(60, [] { return User().PlayerSwordList.back()->weaponLevel > 0; }));
    EXPECT_EQ(User().PlayerSwordList.front()->weaponLevel, 4);
}

TEST_F(AutoplayTest, ItTakesOverInADialogAndUsesEveryFeature) {
    StartGame(R"({"isTeachCom": true, "NowPassLevel": 201, "MaxPassLevel": 200, "UnlockedWeaponLevel": 13,
                  "PlayerSwordList": [{"swordIndex": 1, "weaponLevel": 13}],
                  "Money": 100000000, "Jade": 500, "Souls": 3000, "RaffleTicket": 20})");
    Tap("LeftUIController.IAP_StoreBtn");
    // Without a condition it plays on for the 12 minutes, beginning in the store dialog that was
    // just opened.
    Autoplay(12 * 60);

    const auto counts = EventCounts();
    for (const char* deed : {"Daily_Reward", "Online_Reward", "Mining_Times", "Weapon_Unlock", "Buff_Upgrade",
                             "Skill_Upgrade", "Tower_Success", "DailyChallenge_Success", "Boss_Success",
                             "Element_Refresh", "Equipment_Equip", "Equipment_Decompose"}) {
        EXPECT_TRUE(counts.contains(deed)) << deed;
    }
    EXPECT_GT(User().MaxPassLevel, 200);
}

}  // namespace
}  // namespace ember
