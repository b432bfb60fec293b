/*
 * Tests how affinities are levelled and how affixes are rolled, for an affinity and for a sword.
 * The fixture opens the hub with one sword and 1000 souls, and SelectIce() brings up the second
 * affinity, whose data Ice() exposes. Tests set its stones or level directly, tap through the roll
 * panel, and compare the labels, the saved list, the souls and the reported rolls.
 */
#include "screens/weapon/hub_test.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

class AffinitiesTest : public HubTest {
protected:
    void SetUp() override {
        StartWith(Swords({50}) + R"(, "NowPassLevel": 120, "MaxPassLevel": 119, "Souls": 1000)");
        OpenHub();
    }

    void SelectIce() {
        Tap("WeaponPanel.panel_2_Toggle");
        Tap("WeaponPanel.lmUIList[1].toggle");
    }

    Lines SentRolls() { return Sent("Element_Refresh", {"Refresh_Times", "Element_Type", "Element_Skill"}); }
    // The same index as the cell that SelectIce() taps, so the data and the screen stay in step.
    static LMData& Ice() { return *User().PlayerLMList.at(1); }
};

TEST_F(AffinitiesTest, TheSelectedAffinityIsDescribedAndLevelledWithItsOwnStones) {
    Ice().LSNum = 25;
    SelectIce();
    EXPECT_EQ(TextOf("WeaponPanel.lmStoryText"),
              "Each sword hit has a 5% chance to drive ice spikes through the enemy, dealing [Attack*60%] damage.");
    Tap("WeaponPanel.lmUpBtn");
    Tap("WeaponPanel.lmUpBtn");
    EXPECT_EQ(TextOf("WeaponPanel.lmUIList[1].levelText"), "Lv.2");
    // Of the 25 stones 20 are left, so the taps cost 5 together. The next level asks for 15.
    EXPECT_EQ(TextOf("WeaponPanel.lmUpNeedsText"), "20/15");

    // A tap on the mask of another cell must leave Ice selected.
    Tap("WeaponPanel.lmUIList[3].maskBtn");
    EXPECT_TRUE(Shown("WeaponPanel.lmUIList[1].chooseObj"));
    EXPECT_FALSE(Shown("WeaponPanel.lmUIList[0].chooseObj") || Shown("WeaponPanel.lmUIList[3].chooseObj"));
}

TEST_F(AffinitiesTest, EveryRolledAffixIsCountedWhetherKeptDroppedOrLeftPending) {
    Ice().level = 3;
    SelectIce();
    Tap("WeaponPanel.getNewAffixBtn");

    Tap("GetLMAffixPanel.getAffixBtn");
    Tap("GetLMAffixPanel.noBtn");
    // At level 3 a roll brings two affixes, and each is reported with a running number of its own.
    // The text ends in a space because a dropped affix has no skill to name.
    EXPECT_THAT(SentRolls(), ElementsAre("1 Ice ", "2 Ice "));
    EXPECT_THAT(Ice().affixList, IsEmpty());

    Tap("GetLMAffixPanel.getAffixBtn");
    const std::string rolled = TextOf("GetLMAffixPanel.newAffixTextList[1]");
    Tap("GetLMAffixPanel.yesBtn");
    EXPECT_THAT(SentRolls(), ElementsAre(MatchesRegex("3 Ice .+Up"), MatchesRegex("4 Ice .+Up")));
    EXPECT_EQ(TextOf("WeaponPanel.affixTextList[1]"), rolled);

    // A copy, so that the list is compared with what it held before the roll that is left pending.
    const auto kept = Ice().affixList;
    Tap("GetLMAffixPanel.getAffixBtn");
    Tap("GetLMAffixPanel.closeBtn");
    EXPECT_THAT(SentRolls(), ElementsAre("5 Ice ", "6 Ice "));
    EXPECT_EQ(Ice().affixList, kept);
    // Three rolls took 600 souls, 200 each, whether they were kept or not.
    EXPECT_EQ(User().Souls, 400);
}

TEST_F(AffinitiesTest, HigherLevelsRollMoreAffixes) {
    User().Souls = 10000;
    SelectIce();
    Tap("WeaponPanel.getNewAffixBtn");
    for (const auto& [level, count] : {std::pair{2, 1}, {4, 3}, {5, 3}, {6, 4}}) {
        // The panel stays open while the level changes, so the number of affixes must follow the
        // level at the time of the roll.
        Ice().level = level;
        Tap("GetLMAffixPanel.getAffixBtn");
        Tap("GetLMAffixPanel.yesBtn");
        EXPECT_THAT(Ice().affixList, SizeIs(count)) << level;
    }
}

TEST_F(AffinitiesTest, ASwordTakesARollOnlyWhenItIsAccepted) {
    Tap("SwordUI.addAffixBtn");
    EXPECT_EQ(TextOf("GetSwordAffixPanel.needsSoulsText"), "300 / 1000");
    Tap("GetSwordAffixPanel.getAffixBtn");
    Tap("GetSwordAffixPanel.closeBtn");
    Tap("SwordUI.addAffixBtn");
    Tap("GetSwordAffixPanel.getAffixBtn");
    Tap("GetSwordAffixPanel.noBtn");
    EXPECT_FALSE(Shown("SwordUI.affix_1_Text"));

    Tap("GetSwordAffixPanel.getAffixBtn");
    const std::string rolled = TextOf("GetSwordAffixPanel.newAffix_2_Text");
    Tap("GetSwordAffixPanel.yesBtn");
    EXPECT_THAT(rolled, MatchesRegex(R"(\[[DCBAS]\] .+\+[0-9]+%)"));
    EXPECT_EQ(TextOf("SwordUI.affix_2_Text"), rolled);

    // Three rolls at 300 have left 100 of the 1000 souls. The fourth cannot be paid, so there is
    // nothing to accept.
    Tap("GetSwordAffixPanel.getAffixBtn");
    EXPECT_FALSE(Shown("GetSwordAffixPanel.yesBtn"));
    EXPECT_EQ(User().Souls, 100);
}

}  // namespace
}  // namespace ember
