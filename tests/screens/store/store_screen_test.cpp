/*
 * Plays the store through taps and compares the shelves, the reported events and the player's
 * save. A test starts a game at a chosen level, opens the store with OpenStore and pays with Buy,
 * which ends once the reward is collected. Offers reaches into the live save, so a countdown or a
 * flag can be set directly instead of being waited for. ComeBackAfterDays then shows what a
 * purchase leaves for a later day.
 */
#include "engine/widgets/image.h"
#include "screens/feature_test.h"
#include "screens/store/goods.h"
#include "screens/store/iap_node_subscribe.h"

namespace ember {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class StoreScreenTest : public FeatureTest {
protected:
    /// Returns the products that it reported as shown.
    Lines OpenStore() {
        // Takes the events reported so far, so that the result holds just the products this
        // opening showed.
        Events();
        Tap("LeftUIController.IAP_StoreBtn");
        Wait(0.5f);
        return Sent("IAP_Button_Show", {"IAP"});
    }

    // Goes from the product's button through the sandbox purchase to the collected reward. The
    // outfit panel follows for some products, so it is closed if present; left open, it could
    // cover the next tap.
    void Buy(std::string_view button) {
        Tap(button);
        Tap("SandboxStore.buyBtn");
        Until("RewardGroupPanel");
        CollectRewards();
        if (Shown("GameManager.rewardOutfitPanel")) Tap("GameManager.rewardOutfitPanel.closeBtn");
    }

    static SaveIAPData& Offers() { return User().IAPData; }
};

TEST_F(StoreScreenTest, EveryShelfShowsWhatItsPacksGiveAndCost) {
    StartAtLevel(120);
    EXPECT_EQ(OpenStore().size(), 13u);
    for (int size = 1; size <= 3; ++size) {
        const Goods& gold = StoreProduct::Named(fmt::format("gold{}", size)).goods;
        EXPECT_EQ(TextOf(fmt::format("IAP_Node_Money.moneyText_{}", size)),
                  "x" + UserDataGet::ConvertValueToString(gold.Money()));
        // Pairs a shelf with its product family, whose names differ: size 2 on the Jade shelf is
        // button IAP_Node_Jade.yesBtn_2 and product soulstones2.
        for (const auto& [shelf, family] :
             {std::pair{"Jade", "soulstones"}, {"Souls", "soulcrystal"}, {"Key", "equipmentkey"}}) {
            const Goods& goods = StoreProduct::Named(fmt::format("{}{}", family, size)).goods;
            const std::string button = fmt::format("IAP_Node_{}.yesBtn_{}", shelf, size);
            const Node& card = *Find<Node>(button).Parent();
            EXPECT_EQ(card.GetInChildren<Text>()->GetText(), fmt::format("x{}", goods.jade + goods.souls + goods.keys));
            EXPECT_THAT(TextOf(button), HasSubstr("$"));
        }
    }
}

TEST_F(StoreScreenTest, StarterPacksAreOfferedOneAfterTheOther) {
    StartAtLevel(10, R"("IAPData": {"IsCanShowStartBonus_1": true})");
    EXPECT_THAT(OpenStore(), Contains("Starter Pack1"));
    EXPECT_FALSE(Shown("IAP_Node_Start.Node_2"));
    Buy("IAP_Node_Start.Node_Btn_1");
    EXPECT_FALSE(Shown("IAP_Node_Start.Node_1"));
    Buy("IAP_Node_Start.Node_Btn_2");
    EXPECT_FALSE(Shown("IAP_Panel.startNode"));

    ComeBackAfterDays(1);
    EXPECT_THAT(OpenStore(), Not(Contains(HasSubstr("Starter"))));
    EXPECT_FALSE(Shown("IAP_Panel.startNode"));
}

TEST_F(StoreScreenTest, TheOutfitShelfComesWithItsOfferAndGoesWithItsCountdown) {
    StartAtLevel(160);
    OpenStore();
    EXPECT_FALSE(Shown("IAP_Panel.outfitNode"));

    Offers().IsOutfitBonus_1_Showing = true;
    Offers().ResetOutfitBonusTimer();
    // The two lines above change the save without telling the open store, so the event has to
    // bring the shelf up.
    _EventCenter::Broadcast(EventCode::Set_IAPOutfitNode_Open);
    EXPECT_EQ(TextOf("IAP_Node_Outfit.timerText"), "Time left: 49h");
    // Ten seconds over an hour: after the two-second wait more than 3600 are left, and the begun
    // hour counts as a whole one, giving 02h.
    Offers().OutfitBonusTimer = 3610;
    Wait(2);
    EXPECT_EQ(TextOf("IAP_Node_Outfit.timerText"), "Time left: 02h");
    Offers().OutfitBonusTimer = 1;
    Wait(3);
    EXPECT_FALSE(Shown("IAP_Panel.outfitNode"));
}

TEST_F(StoreScreenTest, TheSecondOutfitPackPopsUpTheDayAfterTheFirstIsBought) {
    StartAtLevel(160);
    Offers().IsOutfitBonus_1_Showing = true;
    Offers().ResetOutfitBonusTimer();
    EXPECT_THAT(OpenStore(), Contains("Equipment Gift Pack1"));
    Buy("IAP_Node_Outfit.btn_1");
    EXPECT_FALSE(Shown("IAP_Panel.outfitNode"));

    ComeBackAfterDays(1);
    // No tap opens this panel: it must already be up on the return.
    Buy("GameManager.iap_OutfitPanel.btn_2");
    EXPECT_FALSE(Shown("GameManager.iap_OutfitPanel"));
    EXPECT_EQ(User().PlayerOutfitList.size(), 4u);

    ComeBackAfterDays(1);
    EXPECT_THAT(OpenStore(), Not(Contains(HasSubstr("Gift Pack"))));
}

TEST_F(StoreScreenTest, ASubscriberClaimsOnceADayUntilTheMonthIsOver) {
    constexpr auto claim = "GameManager.iap_SubscribePanel.canNull_GetBonusBtn";
    StartAtLevel(10);
    Tap("LeftUIController.IAP_SubscribeBtn");
    EXPECT_FALSE(Shown(claim));
    Buy("GameManager.iap_SubscribePanel.GoBuyBtn");
    EXPECT_FALSE(Shown("GameManager.iap_SubscribePanel"));
    OpenStore();
    EXPECT_FALSE(Shown("IAP_Node_Subscribe.GoBuyBtn"));
    EXPECT_THAT(TextOf("IAP_Node_Subscribe.dayMess"), HasSubstr(" 29d"));

    ComeBackAfterDays(1);
    Tap(claim);
    CollectRewards();
    Manager().iap_SubscribePanel->ShowUI();
    Wait(1);
    EXPECT_NE(TapObstacle(claim), "");
    // Calls the handler directly, past whatever blocks the tap, to prove that the claim itself
    // refuses a second time that day.
    Find<Button>(claim).onClick();
    EXPECT_FALSE(Shown("RewardGroupPanel"));
    EXPECT_EQ(User().Jade, 1000u);
    EXPECT_EQ(User().RemoveAD, 40);

    // With the day above this makes 29, the number of days shown right after buying, so the offer
    // must be back.
    ComeBackAfterDays(28);
    EXPECT_FALSE(Shown("GameManager.iap_SubscribePanel"));
    OpenStore();
    EXPECT_EQ(TextOf("IAP_Node_Subscribe.GoBuyBtn"), "$8.99 / month");
}

TEST_F(StoreScreenTest, VideoBadgesShowATicketWhileOneIsHeld) {
    StartAtLevel(60, R"("RemoveAD": 1)");
    Tap("PanelBtnController.exerciseBtn");
    // Held by reference across the tap, so the same image has to change its sprite in place. The
    // single ticket is spent by that tap.
    const Image& badge = *Find<Node>("ExerciseUI.videoButton").Find("AdImage")->Get<Image>();
    EXPECT_EQ(badge.sprite, Tables().IAP_AD_No);
    Tap("ExerciseUI.videoButton");
    Frames(2);
    EXPECT_EQ(badge.sprite, Tables().IAP_AD);
}

}  // namespace
}  // namespace ember
