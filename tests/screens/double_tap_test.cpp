/*
 * Checks that impatient tapping neither pays nor charges twice. A Deed holds a saved state and the
 * taps that lead to a button. Outcome() starts a game from it, walks to the last button, taps that
 * spot at given frame gaps, and returns the events together with the belongings. The tests compare
 * such outcomes with that of a single tap. One list covers buttons whose deed must happen once,
 * the other covers buttons that take on a new job after the first tap.
 */
#include <fmt/core.h>

#include <span>

#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "screens/feature_test.h"

namespace ember {
namespace {

/// A button that pays or charges once, and the taps that lead to it.
struct Deed {
    const char* name;
    // JSON members that StartAtLevel() adds to the saved state, without a leading comma. An empty
    // text adds nothing.
    const char* fields;
    // The last one is the tap under test and the others merely lead to it, so the list must not be
    // empty.
    std::vector<const char*> taps;
    /// Sets the balances after the start.
    void (*prepare)() = [] {};
};

// GoogleTest names the test cases by this output, so a name must be unique within its list and
// hold nothing but letters and digits.
void PrintTo(const Deed& deed, std::ostream* out) {
    *out << deed.name;
}

constexpr const char* hub = "PanelBtnController.weaponBtn";
constexpr const char* ventures = "PanelBtnController.ventureBtn";
constexpr const char* outfitTab = "WeaponPanel.panel_3_Toggle";
constexpr const char* chest = "WeaponPanel.panel_3_GetOutfitBtn";
constexpr const char* calendar = "RightUIController.signInBonusBtn";
constexpr const char* idle = "RightUIController.OnlineTimeBonusBtn_2";
constexpr const char* swordWithSouls = R"("Souls": 9000, "PlayerSwordList": [{"swordIndex": 1, "weaponLevel": 1}])";

// Tickets stand in for the videos, whose rewards then come inside the tap.
const Deed deeds[] = {
    {"Evolve", "", {hub, "SwordUI.forgeBtn"}},
    {"RollAffixes", swordWithSouls, {hub, "SwordUI.addAffixBtn", "GetSwordAffixPanel.getAffixBtn"}},
    {"KeepAffixes",
     swordWithSouls,
     {hub, "SwordUI.addAffixBtn", "GetSwordAffixPanel.getAffixBtn", "GetSwordAffixPanel.yesBtn"}},
    {"DrawForKeys", R"("RaffleTicket": 20)", {hub, outfitTab, chest, "GetOutfitPanel.creat_5_Btn"}},
    {"DrawForVideo", R"("RemoveAD": 9)", {hub, outfitTab, chest, "GetOutfitPanel.video_1_Btn"}},
    {"Mine", "", {"PanelBtnController.oreBtn", "OreOfMapUI.button"}},
    {"OreChest",
     R"("RemoveAD": 9, "UnlockedWeaponLevel": 5)",
     {"PanelBtnController.oreBtn", "OrePanel.oreChestBtn_1", "OreChestPanel.yesBtn"}},
    {"Jade", R"("RemoveAD": 9)", {"TopBarController.getJadeBtn", "GameManager.getJadePanel.yesBtn"}},
    {"Boost", R"("RemoveAD": 9)", {"BottomUIController.speedUpBtn", "GameManager.speedUpPanel.yesBtn"}},
    {"SignIn", R"("RemoveAD": 9)", {calendar, "SignInBonusPanel.yesBtn"}},
    {"SignInAgain",
     R"("RemoveAD": 9)",
     {calendar, "SignInBonusPanel.yesBtn", "RewardGroupPanel.closeBtn", "SignInBonusPanel.videoBtn"}},
    {"Collect", R"("RemoveAD": 9)", {calendar, "SignInBonusPanel.yesBtn", "RewardGroupPanel.closeBtn"}},
    {"Online", "", {"RightUIController.OnlineTimeBonusBtn_1", "OnlineTimeBonusUI.button"}},
    {"IdleDoubled", R"("RemoveAD": 9)", {idle, "OnlineTimeBonusPanel_2.doubleGetBtn"}},
    {"Tower", "", {ventures, "VentureUI_1.yesBtn"}},
    {"Challenge", "", {ventures, "VenturePanel.panel_2_Toggle", "VentureUI_2.moneyBtn"}},
    {"DailyBoss", "", {ventures, "VenturePanel.panel_3_Toggle", "VenturePanel.panel_3_YesBtn"}},
    {"Purchase", "", {"LeftUIController.IAP_StoreBtn", "IAP_Node_Jade.yesBtn_1", "SandboxStore.buyBtn"}},
};

class DoubleTapTest : public FeatureTest, public testing::WithParamInterface<Deed> {
protected:
    /// What comes of the deed when its last tap is repeated, on the same spot, after each of these frame counts.
    Lines Outcome(std::initializer_list<int> gaps) {
        StartAtLevel(210, GetParam().fields);
        // Gives the online rows and the idle income something to claim, whichever deed is tested.
        User().TimeBonusData.OnlineTimeBonusCounter_1 = User().TimeBonusData.OnlineTimeBonusCounter_2 = 100;
        // Comes after the start because it overwrites balances of the loaded game, sometimes with
        // prices read from it.
        GetParam().prepare();
        for (const char* target : std::span(GetParam().taps).first(GetParam().taps.size() - 1)) {
            Tap(target);
            Wait(1);
        }
        // The last button may still be covered or moving into place. A tap sent too early would be
        // lost, and the outcomes would differ for the wrong reason.
        EXPECT_TRUE(PlayUntil([&] { return TapObstacle(GetParam().taps.back()).empty(); }));
        Events();
        Input& input = App<Input>();
        // The pointer is placed once and stays. Later presses land on whatever lies at that spot
        // by then, as a finger's would.
        input.MovePointer(ScreenCenter(Find<Node>(GetParam().taps.back())));
        // A gap is counted from the tap before, so {0, 0, 1, 4, 5} taps at frames 0, 0, 1, 5 and
        // 10. The first two fall into the same frame.
        for (const int gap : gaps) {
            Frames(gap);
            input.Press();
            input.Release();
        }
        // Gives late effects of the extra taps time to show before the outcome is taken.
        Wait(4);

        Lines outcome = Reported("");
        std::erase(outcome, "Adjust_Try_GetInfo");  // It comes every second, whatever the player does.
        outcome.push_back(Belongings());
        return outcome;
    }

    // Adds the reward pools to the balances, so that it makes no difference whether a reward has
    // already landed.
    static std::string Belongings() {
        const UserData& user = User();
        return fmt::format("money {} jade {} souls {} keys {} tickets {} pick-axes {} copper {} swords {} outfits {}",
                           user.Money + user.RewardPool_Money, user.Jade + user.RewardPool_Jade,
                           user.Souls + user.RewardPool_Souls, user.RaffleTicket, user.RemoveAD, user.PickAxe,
                           user.PlayerOreList.at(0)->count, user.PlayerSwordList.size(), user.PlayerOutfitList.size());
    }
};

TEST_P(DoubleTapTest, AFlurryOfTapsDoesWhatOneDoes) {
    // Both outcomes start a game of their own, so it does not matter which is computed first.
    EXPECT_EQ(Outcome({0, 0, 1, 4, 5}), Outcome({0}));
}

INSTANTIATE_TEST_SUITE_P(, DoubleTapTest, testing::ValuesIn(deeds), testing::PrintToStringParamName());

// Gives each ore the same count, so that an evolution can be paid whichever ores it asks for.
void SetOres(int count) {
    for (const auto& ore : User().PlayerOreList) ore->count = count;
}

// After the first tap of each, the button under the finger does something else: a video, or an evolution paid in ore.
const Deed roleChanges[] = {
    {"ForgeThenVideo",
     R"("RemoveAD": 9, "PlayerSwordList": [{"swordIndex": 1, "weaponLevel": 3, "forgeLevel": 2}])",
     {hub, "SwordUI.forgeBtn"},
     [] { User().Money = User().PlayerSwordList.at(0)->GetForgeNeedsMoney(); }},
    {"ForgeThenEvolve",
     R"("Money": 100000, "PlayerSwordList": [{"swordIndex": 1, "weaponLevel": 1, "forgeLevel": 8}])",
     {hub, "SwordUI.forgeBtn"},
     [] { SetOres(100); }},
    {"NewSwordThenEvolve",
     R"("PlayerSwordList": [{"swordIndex": 1, "weaponLevel": 1, "forgeLevel": 8}])",
     {hub, "SwordAddUI.addSwordBtn"},
     [] { SetOres(100); }},
    {"VideoThenEvolve",
     R"("RemoveAD": 9, "PlayerSwordList": [{"swordIndex": 1, "weaponLevel": 3, "forgeLevel": 8}])",
     {hub, "SwordUI.videoBtn"},
     [] {
         // Without money the sword offers its video, and the ores then pay for the evolution that
         // takes the button's place.
         User().Money = 0;
         SetOres(100);
     }},
    {"TrainingThenVideo",
     R"("RemoveAD": 9)",
     {"PanelBtnController.exerciseBtn", "ExerciseUI.moneyButton"},
     [] { User().Money = User().PlayerExerciseList.at(0)->GetNeedsMoney(); }},
};

using RoleChangeTest = DoubleTapTest;

// A player who clicks steadily clicks every 0.7 s or so: the click after the change must not do the new job.
TEST_P(RoleChangeTest, AButtonThatTakesAnotherJobUnderTheFingerWaitsASecond) {
    const Lines once = Outcome({0});
    // These taps come at frames 0, 42 and 57. Both repeats fall within the second and must change
    // nothing.
    EXPECT_EQ(Outcome({0, 42, 15}), once);
    // After 63 frames the tap must work again. This also proves that the button has a second job,
    // without which the check above would mean nothing.
    EXPECT_NE(Outcome({0, 63}), once);
}

// The alias gives this suite a name of its own, so GoogleTest runs these values with the test
// above alone, and the deeds with the flurry test.
INSTANTIATE_TEST_SUITE_P(, RoleChangeTest, testing::ValuesIn(roleChanges), testing::PrintToStringParamName());

}  // namespace
}  // namespace ember
