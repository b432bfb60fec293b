/*
 * Plays the weapon panel: forging, evolving, buying swords and switching tabs. A test plants its
 * swords through the codes of Swords, opens the hub and taps a card, then compares the card with
 * the save and the reported events. Random rolls are steered by writing training values with
 * SetTraining, and ore is set for all kinds at once by SetOres. Some tests rebuild the cards in
 * the middle of an action, since its result has to arrive even though the card that began it has
 * been replaced.
 */
#include "screens/weapon/weapon_panel.h"

#include "screens/weapon/hub_test.h"

namespace ember {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class WeaponPanelTest : public HubTest {
protected:
    static void SetOres(int count) {
        for (const auto& ore : User().PlayerOreList) ore->count = count;
    }
};

TEST_F(WeaponPanelTest, ForgingChargesRaisesTheLevelAndReports) {
    StartWith(Swords({10, 13}) + R"(, "Money": 100000)");
    OpenHub();
    // Worked out before the tap, because the price depends on the sword's present level.
    const uint64_t left = User().Money - Owned(1).GetForgeNeedsMoney();
    EXPECT_EQ(TextOf("SwordUI[1].forgeText"), "Forge (100%)");
    Events();

    Tap("SwordUI[1].forgeBtn");
    EXPECT_EQ(User().Money, left);
    EXPECT_EQ(TextOf("SwordUI[1].forgeLevelText"), "+4");
    // The code after forging, then the sword's number counted from 1: level 1 forged four times,
    // second sword.
    EXPECT_THAT(Sent("Sword_Level", {"Sword_Level", "Weapon_Num"}), ElementsAre("14 2"));
    EXPECT_EQ(Logged("未达到最高剑等级"), 0);

    // This sword stays below the best one, 14, and that is what gets logged; the forge above set
    // the new best and logged nothing.
    Tap("SwordUI[0].forgeBtn");
    EXPECT_EQ(Logged("未达到最高剑等级:14"), 1);
}

TEST_F(WeaponPanelTest, ALostRollKeepsTheMoneyAndADoubleOneStopsAtNine) {
    StartWith(Swords({28}) + R"(, "Money": 100000000)");
    OpenHub();
    // Pushes the odds far below zero, so the roll is lost whatever number comes up.
    SetTraining(ExerciseEnum::ForgeOdds, -200);
    const uint64_t left = User().Money - Owned(0).GetForgeNeedsMoney();
    Tap("SwordUI.forgeBtn");
    EXPECT_EQ(User().Money, left);
    EXPECT_EQ(Owned(0).forgeLevel, 8);

    // ForgeOdds is still -200 here. The doubled forge would lead from 8 to 10, but it ends at 9,
    // where evolving takes over.
    SetTraining(ExerciseEnum::SwordDoubleForgeOddsUp, 100);
    Tap("SwordUI.forgeBtn");
    EXPECT_EQ(Owned(0).forgeLevel, 9);
    EXPECT_EQ(TextOf("SwordUI.forgeText"), "Evolve");
    EXPECT_FALSE(Shown("SwordUI.moneyNode"));
}

TEST_F(WeaponPanelTest, VideosForgeFiveTimesADayWhileMoneyIsShort) {
    StartWith(Swords({50}) + R"(, "Money": 0)");
    OpenHub();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Shown("SwordUI.forgeBtn"));
        Tap("SwordUI.videoBtn");
        WatchVideo();
    }
    EXPECT_EQ(Owned(0).forgeLevel, 5);
    EXPECT_FALSE(Shown("SwordUI.videoBtn"));
    // With the videos used up the forge button is back, but without money a tap changes nothing.
    Tap("SwordUI.forgeBtn");
    EXPECT_EQ(Owned(0).forgeLevel, 5);

    Restart(24 * 3600);
    EXPECT_EQ(User().VideoBonusData.SwordUpCount, 5);
}

TEST_F(WeaponPanelTest, AVideoPaysAfterItsCardWasRebuilt) {
    StartWith(Swords({50}) + R"(, "Money": 0)");
    OpenHub();
    Tap("SwordUI.videoBtn");
    // Replaces the card while the video runs; the forge level and the used video must still be
    // counted.
    WeaponHub().UpdatePanel_1();
    WatchVideo();
    EXPECT_EQ(TextOf("SwordUI.forgeLevelText"), "+1");
    EXPECT_EQ(User().VideoBonusData.SwordUpCount, 4);
}

TEST_F(WeaponPanelTest, EvolvingSpendsOreAndOnlyANewDesignIsMarkedAndEntersTheCodex) {
    // Both swords are one evolution away from weapon level 2, which is new to the first and
    // already known to the second.
    StartWith(Swords({19, 19}) + R"(, "UnlockedWeaponLevel": 1)");
    SetOres(0);
    OpenHub();
    Tap("SwordUI.forgeBtn");
    EXPECT_EQ(Owned(0).weaponLevel, 1) << "evolved without ore";

    SetOres(100);
    // A copy, since evolving changes what the sword needs next. It holds for both swords, as they
    // start out alike.
    const OreData need = Owned(0).GetForgeNeedsOre()->front();
    for (const char* button : {"SwordUI[0].forgeBtn", "SwordUI[1].forgeBtn"}) {
        // Read before the tap, because the evolution itself raises the unlocked level.
        const bool isNew = User().UnlockedWeaponLevel == 1;
        Tap(button);
        WeaponHub().UpdatePanel_1();  // The end of the evolution outlives the card.
        EXPECT_FALSE(Shown("EvolveCompletePanel.secondNode"));
        Until("EvolveCompletePanel.secondNode", 2);
        EXPECT_EQ(Shown("EvolveCompletePanel.newTipObj"), isNew);
        EXPECT_EQ(TextOf("EvolveCompletePanel.nameT"), "Woodcutter");
        EXPECT_EQ(TextOf("EvolveCompletePanel.attackT"), "Attack 53");
        Tap("EvolveCompletePanel.closeBtn");
    }
    EXPECT_EQ(Ore(need.enum_).count, 100 - 2 * need.count);
    // Two swords of 53 attack each.
    EXPECT_THAT(TextOf("WeaponPanel.totalText"), HasSubstr("Total attack :106"));

    Tap("WeaponPanel.closeBtn");
    Tap("RightUIController.CodexBtn");
    Tap("CodexPanel.swordUIList[1].btn");
    EXPECT_EQ(TextOf("CodexPanel.messText"), "Discovered: 2/40");
    EXPECT_EQ(TextOf("WeaponMessPanel.attackText"), "Attack:53");
    EXPECT_FALSE(Find<Button>("CodexPanel.swordUIList[2].btn").IsInteractable());
}

TEST_F(WeaponPanelTest, AnArrowStandsOnlyOverAValueThatRises) {
    // A well-forged sword holds more durability than the bare next design: 413 against 336 at weapon level 2.
    const struct {
        int code;
        bool attackRises, durabilityRises;
    } cases[] = {{23, true, true}, {19, true, true}, {29, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        StartWith(Swords({c.code}));
        OpenHub();
        // The text announces a next value in all three cases, even where durability falls; the
        // icon is what tells a rise.
        EXPECT_THAT(TextOf("SwordUI.durabilityText"), HasSubstr(" -> "));
        EXPECT_EQ(Shown("SwordUI.attackUpIcon"), c.attackRises);
        EXPECT_EQ(Shown("SwordUI.durabilityUpIcon"), c.durabilityRises);
    }
}

TEST_F(WeaponPanelTest, TheSecondSwordIsFreeAndTheThirdIsNot) {
    // One coin short of the third sword's price of 200, so the second must cost nothing and the
    // third must be refused.
    StartWith(Swords({10}) + R"(, "Money": 199)");
    OpenHub();
    Tap("SwordAddUI.addSwordBtn");
    EXPECT_THAT(Sent("Weapon_Unlock", {"Weapon_Num"}), ElementsAre("2"));
    // A bought sword has no weapon level yet: it is evolved, not forged, and can't take an affix.
    EXPECT_EQ(TextOf("SwordUI[1].forgeText"), "Evolve");
    EXPECT_FALSE(Shown("SwordUI[1].weaponLevelText"));
    EXPECT_FALSE(Find<Button>("SwordUI[1].addAffixBtn").IsInteractable());

    EXPECT_EQ(TextOf("SwordAddUI.moneyNumText"), "200");
    Tap("SwordAddUI.addSwordBtn");
    EXPECT_EQ(User().PlayerSwordList.size(), 2);
    EXPECT_EQ(User().Money, 199);
}

TEST_F(WeaponPanelTest, TheTwentiethSwordIsTheLastAndAPerfectOneOffersNothing) {
    // Nineteen copies of code 409, which is weapon level 40 forged nine times. The money is one
    // coin more than the twentieth sword costs.
    StartWith(Swords(std::vector(19, 409)) + R"(, "Money": 80000000001)");
    OpenHub();
    Tap("SwordAddUI.addSwordBtn");
    EXPECT_EQ(User().Money, 1);
    EXPECT_FALSE(Shown("SwordAddUI"));
    EXPECT_THAT(TextOf("WeaponPanel.totalText"), HasSubstr("Swords :20"));

    EXPECT_TRUE(Shown("SwordUI.maxLevelTip"));
    EXPECT_FALSE(Shown("SwordUI.forgeBtn") || Shown("SwordUI.videoBtn") || Shown("SwordUI.attackUpIcon"));
    EXPECT_THAT(TextOf("SwordUI.attackText"), Not(HasSubstr("->")));
}

TEST_F(WeaponPanelTest, ALockedTabIsCoveredAndSwitchingReportsBothTabs) {
    StartWith(Swords({12, 31}) + R"(, "NowPassLevel": 120, "MaxPassLevel": 119)");
    OpenHub();
    EXPECT_THAT(Sent("Sword_Level", {"Sword_Level"}), ElementsAre("12", "31"));
    Tap("WeaponPanel.LockBtn_3");
    // Tapping the cover must not count as showing the tab behind it.
    EXPECT_THAT(Sent("Equipment_Show"), IsEmpty());
    EXPECT_TRUE(Shown("WeaponPanel.panel_1"));

    Tap("WeaponPanel.panel_2_Toggle");
    Lines names;
    // Reads the events once and keeps the names, since both checks below need the same batch.
    for (const Event& event : Events()) names.push_back(event.name);
    EXPECT_THAT(names, Contains("Weapon_Show").Times(1));
    EXPECT_THAT(names, Contains("Mountain_Show").Times(1));
    EXPECT_TRUE(Shown("WeaponPanel.panel_2") && Shown("WeaponPanel.headNode_2"));
    EXPECT_FALSE(Shown("WeaponPanel.panel_1") || Shown("WeaponPanel.headNode_1"));
}

}  // namespace
}  // namespace ember
