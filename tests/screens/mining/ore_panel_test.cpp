/*
 * Tests the mine: which deposits and chests a weapon level opens, how mining spends pick-axes and
 * pays ore, how pick-axes return, and what a chest gives. OpenMine() starts a game at a weapon
 * level and goes through the hub to the ore panel. Where a test changes the user's data behind the
 * panel's back, it broadcasts the matching event so that the screen follows. Prices come from
 * PowerOf(), so the pick-axe sums hold for other prices too.
 */
#include "engine/graphics/text/text.h"
#include "screens/weapon/hub_test.h"

namespace ember {
namespace {

using testing::Contains;
using testing::ElementsAre;

class OrePanelTest : public HubTest {
protected:
    void OpenMine(int weaponLevel) {
        StartWith(fmt::format(R"("UnlockedWeaponLevel": {})", weaponLevel));
        OpenHub();
        Tap("WeaponPanel.orePanelButton");
    }

    static int PowerOf(OreEnum kind) { return UserDataGet::GetMatter(kind)->needPower; }
};

TEST_F(OrePanelTest, DepositsAndChestsAppearWithTheWeaponLevel) {
    OpenMine(4);
    EXPECT_EQ(TextOf("OreOfMapUI[2].nameText"), "Silver");
    EXPECT_EQ(TextOf("OreOfMapUI[3].nameText"), "Undiscovered");
    EXPECT_FALSE(Find<Button>("OreOfMapUI[3].button").IsInteractable());
    EXPECT_TRUE(Shown("OrePanel.oreChestBtn_1"));
    EXPECT_FALSE(Shown("OrePanel.oreChestBtn_2"));

    User().UnlockedWeaponLevel = 32;
    // The panel is already open, so it learns of the new level through this event.
    _EventCenter::Broadcast(EventCode::OnUpdateUnlockMaxWeaponLevel);
    EXPECT_TRUE(Ore(OreEnum::KunlunStone).canUse);
    EXPECT_FALSE(Ore(OreEnum::MulticoloredStone).canUse);
    EXPECT_TRUE(Shown("OrePanel.oreChestBtn_2"));
    EXPECT_FALSE(Shown("OrePanel.oreChestBtn_3"));
}

TEST_F(OrePanelTest, AFullCountStaysInsideItsCellsFrame) {
    // Where the count stands, the frame's rounded stroke lies 6 px inside the cell's edge.
    constexpr float frame = 6;
    OpenMine(40);
    for (const auto& ore : User().PlayerOreList) ore->count = 99999;
    _EventCenter::Broadcast(EventCode::OnUpdateOre);
    for (const char* cell : {"OrePanel.oreOfBackpackParent", "WeaponPanel.oreBackpackParent"}) {
        SCOPED_TRACE(cell);
        const Text& count = Find<Text>(std::string(cell) + ".countText");
        EXPECT_EQ(count.GetText(), "99999");
        const Node& slot = *count.GetNode().Parent();
        // The frame is taken off at the left and right only, since the check is about width. Both
        // rectangles are brought into world space, where the scales of the cell and the text are
        // accounted for.
        const Rect inside = slot.WorldTransform().Bounds(
            {slot.LocalRect().min + Vec2{frame, 0}, slot.LocalRect().max - Vec2{frame, 0}});
        const Rect drawn = count.DrawnRect();
        // The outline is inked outside the drawn rectangle, so it widens the text on both sides.
        const Rect inked =
            count.GetNode().WorldTransform().Bounds({drawn.min - count.outline, drawn.max + count.outline});
        EXPECT_GE(inked.min.x, inside.min.x);
        EXPECT_LE(inked.max.x, inside.max.x);
    }
}

TEST_F(OrePanelTest, DepositsAreMinedSideBySideEvenAfterThePanelCloses) {
    OpenMine(2);
    // The counts are taken before the taps, and later checks are relative to them.
    const int copper = Ore(OreEnum::CopperOre).count;
    const int pickAxes = User().PickAxe;
    Tap("OreOfMapUI[0].button");
    Tap("OreOfMapUI[2].button");
    EXPECT_EQ(User().PickAxe, pickAxes - PowerOf(OreEnum::CopperOre) - PowerOf(OreEnum::SilverOre) + 1)
        << "the first countdown gives one back at once";
    EXPECT_FALSE(Find<Button>("OreOfMapUI[0].button").IsInteractable());
    Tap("OrePanel.closeBtn");
    Wait(0.6f);
    // Mining takes longer than this wait, so the ore cannot have been paid at the tap. The panel
    // is closed by now, and the work must still finish.
    EXPECT_EQ(Ore(OreEnum::CopperOre).count, copper);
    Wait(2);
    EXPECT_EQ(Ore(OreEnum::CopperOre).count, copper + 1);
    EXPECT_THAT(Sent("Mining_Times", {"Mining_Times", "Mining_Type"}), ElementsAre("0 CopperOre", "1 SilverOre"));

    SetTraining(ExerciseEnum::DoubleOreOdds, 100);
    Tap("WeaponPanel.orePanelButton");
    Tap("OreOfMapUI[0].button");
    Wait(2);
    // One ore from the first round and two from this one, as the training makes doubling certain:
    // 1 + 2 = 3.
    EXPECT_EQ(Ore(OreEnum::CopperOre).count, copper + 3);
    // The events of the first two deposits were consumed by the check above, so just the third
    // start is left, numbered 2 as the count begins at 0.
    EXPECT_THAT(Sent("Mining_Times", {"Mining_Times"}), ElementsAre("2"));
}

TEST_F(OrePanelTest, PickAxesComeBackByTheCountdownOrAllAtOnceForAVideo) {
    OpenMine(2);
    const int most = User().PickAxe;
    const int silver = PowerOf(OreEnum::SilverOre);
    ASSERT_GT(silver, 1) << "the one pick-axe that comes back must not pay for another";
    SetTraining(ExerciseEnum::PickAxeRecoverTimeReduce, 50);
    // Exactly the price of one round, so the first tap empties the stock.
    User().PickAxe = silver;
    Tap("OreOfMapUI[2].button");
    EXPECT_EQ(TextOf("OrePanel.pickAxeTimerText"), "00:10");
    Wait(8);
    Tap("OreOfMapUI[2].button");
    // The one pick-axe is what the countdown gave back at once. Eight of its ten seconds have
    // passed, so the next is not due.
    EXPECT_EQ(User().PickAxe, 1);
    EXPECT_FALSE(Shown("OreOfMapUI[2].slider")) << "mined without paying";
    Wait(3);
    // 8 + 3 = 11 seconds are past the countdown of ten, which adds the second pick-axe.
    EXPECT_EQ(User().PickAxe, 2);

    Tap("OrePanel.getPickAxeBtn");
    EXPECT_THAT(Sent("RV_Button_Show", {"Position"}), Contains("RV_MiningEnergy"));
    Tap("GameManager.getPickAxePanel.yesBtn");
    WatchVideo();
    EXPECT_EQ(TextOf("WeaponPanel.PickAxeText"), fmt::format("{0}/{0}", most));
}

TEST_F(OrePanelTest, AChestGivesThreeOfThreeOresOnceADay) {
    OpenMine(13);
    // Clears earlier events, so that the offer found next belongs to this chest.
    Events();
    Tap("OrePanel.oreChestBtn_2");
    EXPECT_THAT(Sent("RV_Button_Show", {"Position"}), ElementsAre("RV_Treasure2"));
    Tap("OreChestPanel.yesBtn");
    WatchVideo();
    for (const OreEnum ore : {OreEnum::GoldOre, OreEnum::RefinedIronOre, OreEnum::IronSpiritStone}) {
        EXPECT_EQ(Ore(ore).count, 3);
    }
    EXPECT_TRUE(Shown("OrePanel.chest_2_CloseIcon"));
    EXPECT_FALSE(Find<Button>("OrePanel.oreChestBtn_2").IsInteractable());
    // Claiming the second chest leaves the first one open, as each has its own daily claim.
    EXPECT_TRUE(Shown("OrePanel.chest_1_OpenIcon"));

    // The game saves once a second. Without this wait the restart could load a state from before
    // the claim.
    Wait(2);
    Restart(24 * 3600);
    OpenHub();
    Tap("WeaponPanel.orePanelButton");
    Until("OrePanel.chest_2_OpenIcon", 1);
}

}  // namespace
}  // namespace ember
