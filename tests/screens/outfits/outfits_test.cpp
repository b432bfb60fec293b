/*
 * Tests drawing, wearing, buying and salvaging outfits. OpenOutfits() writes a backpack of hats
 * and a number of keys into the saved state, then opens the outfit tab. Draws are judged by the
 * reported grades, the keys and the counters in Pity(), which hold how many draws remain until a
 * guarantee. The backpack takes 240 outfits, a limit that draws respect and purchases may exceed.
 * Worn outfits leave the backpack list, so sizes and tile numbers shift when one is put on or
 * taken off.
 */
#include "screens/outfits/reward_outfit_panel.h"
#include "screens/weapon/hub_test.h"

namespace ember {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

class OutfitsTest : public HubTest {
protected:
    /// Opens the outfit tab with a hat of each of these grades in the backpack. A hat of grade g gives 10 (g + 1)%.
    void OpenOutfits(const std::vector<int>& grades, int keys = 0) {
        std::string list;
        for (const int grade : grades) {
            list += fmt::format(R"({}{{"type": 0, "level": {}, "value_DamageUp": {}}})", list.empty() ? "" : ",", grade,
                                10 * (grade + 1));
        }
        StartWith(fmt::format(R"({}, "NowPassLevel": 160, "MaxPassLevel": 159, "Money": 0, "RaffleTicket": {},
                                 "PlayerOutfitList": [{}])",
                              Swords({10}), keys, list));
        OpenHub();
        Tap("WeaponPanel.panel_3_Toggle");
    }

    // The tile counts within the backpack as it is now, so the same number can mean another outfit
    // after a change.
    void Wear(int tile) {
        Tap(fmt::format("WeaponPanel.panel_3_OutfitUIList[{}].Btn", tile));
        Tap("OutfitMessPanel.yesBtn");
    }

    Lines DrawnGrades() { return Sent("Equipment_Get", {"Equipment_Rare"}); }
    static SavaOutfitGetData& Pity() { return User().OutfitGetCountData; }
};

TEST_F(OutfitsTest, WhenBothGuaranteesFallDueTheRedComesFirst) {
    OpenOutfits({}, 6);
    // Both guarantees are due at the second draw. Red takes it, and the purple one moves to the
    // third.
    Pity().ExcellentOutfitCounter = Pity().LegendaryOutFitCounter = 2;
    Tap("WeaponPanel.panel_3_GetOutfitBtn");
    Tap("GetOutfitPanel.creat_5_Btn");
    EXPECT_THAT(DrawnGrades(), ElementsAre(testing::_, "Red", "Purple", testing::_, testing::_));
    // Purple came at the third draw, so two draws have run off its 10 and leave 8. Red came at the
    // second, so three have run off its 60 and leave 57.
    EXPECT_EQ(TextOf("GetOutfitPanel.messText"),
              "Within 8 more draws: Epic or Legendary guaranteed\nWithin 57 more draws: Legendary guaranteed");
    EXPECT_EQ(TextOf("GetOutfitPanel.keyNumText"), "1");
    EXPECT_EQ(TextOf("WeaponPanel.panel_3_OutfitCountText"), "Backpack:5/240");
    EXPECT_THAT(TextOf("GameManager.iap_OutfitPanel.timerText"), testing::EndsWith(" 49h"));
}

TEST_F(OutfitsTest, WithoutKeysAVideoDrawsOnceADay) {
    OpenOutfits({});
    Tap("WeaponPanel.panel_3_GetOutfitBtn");
    Tap("GetOutfitPanel.video_1_Btn");
    WatchVideo();
    Tap("RewardOutfitPanel.closeBtn");
    EXPECT_THAT(User().PlayerOutfitList, SizeIs(1));
    // One video a day is allowed for a single draw, and without keys the paid button does not take
    // its place. The video for five draws has its own allowance.
    EXPECT_FALSE(Shown("GetOutfitPanel.video_1_Btn") || Shown("GetOutfitPanel.creat_1_Btn"));
    EXPECT_EQ(TextOf("GetOutfitPanel.video_1_Text"), "Left today: 0/1");
    EXPECT_TRUE(Shown("GetOutfitPanel.video_5_Btn"));

    Restart(24 * 3600);
    // A day later the allowance is back to one.
    EXPECT_EQ(User().VideoBonusData.GetAOutfitCount, 1);
}

TEST_F(OutfitsTest, ADrawIsSavedAtOnce) {
    OpenOutfits({}, 1);
    Tap("WeaponPanel.panel_3_GetOutfitBtn");
    Tap("GetOutfitPanel.creat_1_Btn");
    Restart();  // Before the game's own save, which comes each second.
    EXPECT_THAT(User().PlayerOutfitList, SizeIs(1));
    EXPECT_EQ(User().RaffleTicket, 0);
}

TEST_F(OutfitsTest, ADrawThatDoesNotFitCostsNothing) {
    OpenOutfits(std::vector(239, 0), 2);
    User().IAPData.IsOutfitBonus_1_Trigged = true;  // Or its offer would cover the chest.
    Tap("WeaponPanel.panel_3_GetOutfitBtn");
    // 239 + 5 would go past 240, so the video must be refused before it is shown, not after it has
    // been watched.
    Tap("GetOutfitPanel.video_5_Btn");
    Wait(1);
    EXPECT_FALSE(Shown("SandboxAd"));

    Tap("GetOutfitPanel.creat_1_Btn");
    Tap("RewardOutfitPanel.closeBtn");
    // The first draw filled the last place. This one is refused, and neither the second key nor
    // the guarantee's counter may move: 10 - 1 = 9.
    Tap("GetOutfitPanel.creat_1_Btn");
    EXPECT_THAT(User().PlayerOutfitList, SizeIs(240));
    EXPECT_EQ(User().RaffleTicket, 1);
    EXPECT_EQ(Pity().ExcellentOutfitCounter, 9);
}

TEST_F(OutfitsTest, BoughtOutfitsOverfillTheBackpackAndCanBeSalvaged) {
    OpenOutfits(std::vector(240, 0));
    Find<RewardOutfitPanel>("GameManager.rewardOutfitPanel").ShowUI(5, true);
    EXPECT_THAT(DrawnGrades(), testing::AllOf(SizeIs(5), Each("Purple")));
    // Purchases do not count towards the guarantee, so the counter keeps its full 10.
    EXPECT_EQ(Pity().ExcellentOutfitCounter, 10);
    Tap("RewardOutfitPanel.closeBtn");

    Tap("WeaponPanel.panel_3_SalvageOutfitBtn");
    // 240 + 5 = 245 outfits, so this is the last one. The lists must have tiles beyond the limit
    // of 240.
    Tap("SalvageOutfitPanel.outfitUIList[244].toggle");
    Tap("SalvageOutfitPanel.yesBtn");
    EXPECT_EQ(TextOf("WeaponPanel.panel_3_OutfitCountText"), "Backpack:244/240");
    Tap("SalvageOutfitPanel.closeBtn");
    // The last of the 244 that are left. It must still open from the hub.
    Tap("WeaponPanel.panel_3_OutfitUIList[243].Btn");
    Until("OutfitMessPanel.yesBtn", 1);
}

TEST_F(OutfitsTest, ABoughtOutfitCanBePutOnBeforeTheHubWasEverOpened) {
    StartWith(R"("NowPassLevel": 160, "MaxPassLevel": 159)");
    Find<RewardOutfitPanel>("GameManager.rewardOutfitPanel").ShowUI(2, true);
    Tap("OutfitUI.Btn");
    Tap("OutfitMessPanel.yesBtn");
    Tap("RewardOutfitPanel.closeBtn");

    OpenHub();
    Tap("WeaponPanel.panel_3_Toggle");
    // Two were bought and one is worn, which leaves one in the backpack.
    EXPECT_EQ(TextOf("WeaponPanel.panel_3_OutfitCountText"), "Backpack:1/240");
    EXPECT_TRUE(Shown("WeaponPanel.panel_3_OutfitUIList[0].icon"));
}

TEST_F(OutfitsTest, OnlyTheWornOutfitCountsAlsoAfterARestart) {
    OpenOutfits({4, 1});
    Wear(0);
    // The hat of grade 4 gives 50% on the sword's 20, which makes 30.
    EXPECT_EQ(Owned(0)._attack, 30);
    // The first hat has left the backpack, so tile 0 is now the one of grade 1. Its 20% replaces
    // the 50% and gives 24. Were the two added up, it would be 34.
    Wear(0);
    EXPECT_EQ(Owned(0)._attack, 24);
    EXPECT_THAT(User().PlayerOutfitList, SizeIs(1));
    EXPECT_THAT(Sent("Equipment_Equip", {"Equipment_Position"}), ElementsAre("Hat", "Hat"));

    Wait(2);
    Restart();
    OpenHub();
    Tap("WeaponPanel.panel_3_Toggle");
    // Computes the attack anew from the loaded data, so a bonus counted twice or lost by the
    // restart would show.
    Owned(0).UpdateSwordValue();
    EXPECT_EQ(Owned(0)._attack, 24);

    Tap("WeaponPanel.applyOutfitList[0].Btn");
    Tap("OutfitMessPanel.noBtn");
    // With the hat off, the bare 20 is back, and both hats lie in the backpack.
    EXPECT_EQ(Owned(0)._attack, 20);
    EXPECT_THAT(User().PlayerOutfitList, SizeIs(2));
}

TEST_F(OutfitsTest, SalvagePaysForExactlyWhatItRemoves) {
    OpenOutfits({2, 2, 2, 2});
    Tap("WeaponPanel.panel_3_SalvageOutfitBtn");
    Tap("SalvageOutfitPanel.outfitUIList[0].toggle");
    Tap("SalvageOutfitPanel.outfitUIList[1].toggle");
    Wait(0.1f);
    // A hat of grade 2 brings 60000, so two make 120000.
    EXPECT_EQ(TextOf("SalvageOutfitPanel.moneyText"), "You get: 120000 Gold");

    // No physics step lies between this tick and the button.
    Find<Toggle>("SalvageOutfitPanel.outfitUIList[2].toggle").SetOn(true);
    Find<Button>("SalvageOutfitPanel.yesBtn").onClick();
    // The label may still speak of two hats, but three are ticked and removed, so three must be
    // paid: 3 * 60000.
    EXPECT_EQ(User().Money, 180000);
    EXPECT_THAT(Sent("Equipment_Decompose", {"Equipment_Rare"}), ElementsAre("Blue", "Blue", "Blue"));

    // Nothing is ticked any more, so a second tap must neither pay nor take the last hat.
    Tap("SalvageOutfitPanel.yesBtn");
    EXPECT_EQ(User().Money, 180000);
    EXPECT_THAT(User().PlayerOutfitList, SizeIs(1));
}

}  // namespace
}  // namespace ember
