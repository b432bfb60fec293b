#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "allocation_count.h"
#include "app/game_test.h"
#include "app/init_ui.h"
#include "battle/game_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "foundation/foundation.h"
#include "foundation/save/save_keeper.h"
#include "platform/sandbox/device/phone.h"
#include "platform/sandbox/store/ledger.h"
#include "screens/store/iap_panel.h"
#include "services/core/vx_sdk_manager.h"
#include "services/purchase/vx_purchase_manager.h"
#include "support/full_disk.h"
#include "support/refused_changes.h"
#include "support/store_writes.h"

namespace ember {
namespace {

/// Money, jade, souls, keys, ad-skip tickets and outfits.
using Holdings = std::array<uint64_t, 6>;

struct Sale {
    const char* button;
    Holdings goods;
};

// A plain enemy of level 1 has 60 health.
const Sale sales[] = {
    {"IAP_Node_Money.yesBtn_1", {216}},
    {"IAP_Node_Money.yesBtn_2", {1080}},
    {"IAP_Node_Money.yesBtn_3", {2376}},
    {"IAP_Node_Jade.yesBtn_1", {0, 2000}},
    {"IAP_Node_Jade.yesBtn_2", {0, 10500}},
    {"IAP_Node_Jade.yesBtn_3", {0, 22000}},
    {"IAP_Node_Souls.yesBtn_1", {0, 0, 2000}},
    {"IAP_Node_Souls.yesBtn_2", {0, 0, 10500}},
    {"IAP_Node_Souls.yesBtn_3", {0, 0, 22000}},
    {"IAP_Node_Key.yesBtn_1", {0, 0, 0, 10}},
    {"IAP_Node_Key.yesBtn_2", {0, 0, 0, 53}},
    {"IAP_Node_Key.yesBtn_3", {0, 0, 0, 110}},
    {"IAP_Node_Start.Node_Btn_1", {3000, 1000, 1000}},
    {"IAP_Node_Start.Node_Btn_2", {10000, 3000, 3000}},
    {"IAP_Node_Outfit.btn_1", {0, 200, 0, 0, 0, 1}},
    {"IAP_Node_Outfit.btn_2", {0, 600, 0, 0, 0, 3}},
    {"IAP_Node_Subscribe.GoBuyBtn", {0, 500, 500, 0, 30, 1}},
};

class Delivery : public GameTest {
protected:
    /// Opens the store with the offer that holds `button` on show. `outcome` is how the sandbox ends a purchase, and
    /// `store` holds more of its settings.
    void EnterStore(std::string_view button, std::string_view outcome, std::string_view store = "") {
        const char* offer = button.ends_with("_2") ? "2" : "1";
        Start({.state = fmt::format(R"({{"isTeachCom": true, "Day": 4, "TimeStamp": 99999999999, "IAPData": {{
                   "IsCanShowStartBonus_{0}": true, "IsOutfitBonus_{0}_Showing": true, "IsOutfitBonus_{0}_Trigged": true}}}})",
                                    offer),
               .sandbox =
                   fmt::format(R"({{"store": {{"purchase": "{}"{}{}}}}})", outcome, store.empty() ? "" : ", ", store)});
        Until("LeftUIController.IAP_StoreBtn");
        Tap("LeftUIController.IAP_StoreBtn");
    }
    void RestartIntoGame() {
        Restart();
        Until("LeftUIController.IAP_StoreBtn");
    }
    /// The disk fills as the store hands an order over, before the game hears of it.
    static void FillDiskAtHandOver(std::optional<FullDisk>& fullDisk) {
        VxSDKManager::PurchaseCallback& handOver = VxSDKManager::Instance().OnPurchaseDone;
        handOver = [&fullDisk, take = handOver](const std::string& orderID, const std::string& productName,
                                                const std::string& productID, bool purchaseResult,
                                                const std::string& gameExtra, bool orderAlreadyExists) {
            fullDisk.emplace();
            take(orderID, productName, productID, purchaseResult, gameExtra, orderAlreadyExists);
        };
    }
    std::string PathOf(std::string_view name) const { return fmt::format("{}/{}", DataFolder(), name); }
    static bool IsAnyOrderOpen() {
        return std::ranges::any_of(App<sandbox::Ledger>().Orders(), &sandbox::Ledger::Order::isOpen);
    }
    static Holdings Held() {
        const UserData& user = User();
        return {user.Money,
                user.Jade,
                user.Souls,
                user.RaffleTicket,
                static_cast<uint64_t>(user.RemoveAD),
                user.PlayerOutfitList.size()};
    }
};

TEST_F(Delivery, EachProductGivesExactlyItsGoodsThroughThePanels) {
    for (const Sale& sale : sales) {
        EnterStore(sale.button, "ask");
        Tap(sale.button);
        EXPECT_TRUE(Shown("IAP_PurchaseMask"));
        Tap("SandboxStore.buyBtn");
        Tap("RewardGroupPanel.closeBtn");
        Wait(6);
        EXPECT_EQ(Held(), sale.goods) << sale.button;
        EXPECT_FALSE(Shown("IAP_PurchaseMask"));
        RestartIntoGame();
        EXPECT_EQ(Held(), sale.goods) << sale.button;
    }
}

TEST_F(Delivery, EachProductGivesTheSameDirectlyWhenItArrivesDuringLoading) {
    for (const Sale& sale : sales) {
        EnterStore(sale.button, "interrupt");
        Tap(sale.button);
        Wait(1);
        RestartIntoGame();
        EXPECT_EQ(Held(), sale.goods) << sale.button;
        EXPECT_FALSE(Shown("RewardGroupPanel"));
    }
}

TEST_F(Delivery, ACancelOrAFailureGivesNothingAndClosesTheMask) {
    for (const char* outcome : {"ask", "decline"}) {
        EnterStore("", outcome);
        Tap("IAP_Node_Jade.yesBtn_1");
        if (std::string_view(outcome) == "ask") Tap("SandboxStore.cancelBtn");
        Wait(1);
        EXPECT_EQ(Held(), Holdings{});
        EXPECT_FALSE(Shown("IAP_PurchaseMask"));
    }
}

TEST_F(Delivery, APaymentThatTheStoreCannotKeepFailsAndChargesNothing) {
    // The disk is full from the tap until the store has answered, whether it would deliver now or at the next start.
    for (const char* outcome : {"interrupt", "buy"}) {
        EnterStore("", outcome);
        ASSERT_TRUE(PlayUntil([] { return VxPurchaseManager::Instance().IsInitialized(); }, 60));
        Sent("IAP_Fail");
        {
            const FullDisk fullDisk;
            Tap("IAP_Node_Jade.yesBtn_1");
            Wait(1);
        }
        EXPECT_FALSE(Shown("IAP_PurchaseMask")) << outcome;
        EXPECT_EQ(Sent("IAP_Fail").size(), 1u) << outcome;
        EXPECT_THAT(App<sandbox::Ledger>().Orders(), testing::IsEmpty()) << outcome;
        for (int run = 0; run < 2; ++run) {
            RestartIntoGame();
            Wait(3);
            EXPECT_EQ(User().Jade + User().RewardPool_Jade, 0u) << outcome << ", restart " << run;
            EXPECT_THAT(App<sandbox::Ledger>().Orders(), testing::IsEmpty()) << outcome << ", restart " << run;
        }
    }
}

TEST_F(Delivery, AStoreThatDoesNotAnswerLetsThePlayerLeaveTheMaskAndPaysOnceWhenItDoes) {
    struct Case {
        const char* outcome;
        const char* store;
        uint64_t jadeInThisRun;
        uint64_t jadeLater;
    };
    // The store never answers; it takes the payment and answers at the next start; it answers after 45 s.
    const Case cases[] = {{"hang", "", 0, 0}, {"interrupt", "", 0, 2000}, {"buy", R"("delay": 45)", 4000, 4000}};
    const auto jade = [] { return User().Jade + User().RewardPool_Jade; };
    for (const Case& test : cases) {
        EnterStore("", test.outcome, test.store);
        ASSERT_TRUE(PlayUntil([] { return VxPurchaseManager::Instance().IsInitialized(); }, 60));
        Tap("IAP_Node_Jade.yesBtn_1");
        Wait(IAP_PurchaseMask::secondsBeforeLeave - 1);
        EXPECT_TRUE(Shown("IAP_PurchaseMask")) << test.outcome;
        EXPECT_FALSE(Shown("IAP_PurchaseMask.leaveBtn")) << test.outcome;
        Wait(2);
        EXPECT_THAT(TextOf("IAP_PurchaseMask.messText"), testing::HasSubstr("still being processed")) << test.outcome;
        Tap("IAP_PurchaseMask.leaveBtn");
        EXPECT_FALSE(Shown("IAP_PurchaseMask")) << test.outcome;
        // A second purchase waits for the first, which has already kept the player long enough.
        Tap("IAP_Node_Jade.yesBtn_2");
        Tap("IAP_PurchaseMask.leaveBtn");
        Wait(20);
        const bool hasAnswered = Shown("RewardGroupPanel");
        if (hasAnswered) Tap("RewardGroupPanel.closeBtn");
        EXPECT_FALSE(Shown("IAP_PurchaseMask")) << test.outcome;
        // Once the store has answered, the next purchase is waited for afresh.
        Tap("IAP_Node_Jade.yesBtn_1");
        EXPECT_NE(Shown("IAP_PurchaseMask.leaveBtn"), hasAnswered) << test.outcome;
        if (hasAnswered) {
            Until("RewardGroupPanel", 60);
            Tap("RewardGroupPanel.closeBtn");
        }
        EXPECT_EQ(jade(), test.jadeInThisRun) << test.outcome;
        for (int run = 0; run < 2; ++run) {
            RestartIntoGame();
            EXPECT_EQ(jade(), test.jadeLater) << test.outcome << ", restart " << run;
        }
    }
}

TEST_F(Delivery, StoppingAtAnyMomentAfterThePaymentLosesNothingAndPaysNothingTwice) {
    const Sale& subscription = *std::rbegin(sales);
    for (int frames = 0; frames < 300; frames += frames < 20 ? 1 : 7) {
        EnterStore(subscription.button, "ask");
        Tap(subscription.button);
        Tap("SandboxStore.buyBtn");
        for (int i = 0; i < frames; ++i) {
            if (i == 20) Manager().rewardGroupPanel->CloseMe();
            Frames(1);
        }
        RestartIntoGame();
        EXPECT_EQ(Held(), subscription.goods) << "after " << frames << " frames";
        EXPECT_EQ(User().IAPData.RemainingDay, 29);
    }
}

TEST_F(Delivery, TheStoreKeepsAnOrderOpenUntilASaveHoldsIt) {
    struct Case {
        /// The order comes while the game loads, and is delivered directly.
        bool isDuringLoading;
        /// From the hand-over on.
        float secondsOfFullDisk;
        float secondsOfRoom;
        bool staysOpen;
    };
    // An ordinary purchase is closed at once. One that comes on a full disk stays open through the kill, or is closed
    // by the first save once there is room again, and pays once either way.
    const Case cases[] = {{false, 0, 0, false}, {false, 2, 0, true}, {false, 2, 1.5f, false},
                          {true, 0, 0, false},  {true, 2, 0, true},  {true, 2, 1.5f, false}};
    const auto isOpen = [] {
        return std::ranges::any_of(App<sandbox::Ledger>().Orders(), &sandbox::Ledger::Order::isOpen);
    };
    for (const Case& test : cases) {
        const auto name = fmt::format("{} s full, {} s room{}", test.secondsOfFullDisk, test.secondsOfRoom,
                                      test.isDuringLoading ? ", during loading" : "");
        EnterStore("", test.isDuringLoading ? "interrupt" : "buy");
        if (test.isDuringLoading) {
            Tap("IAP_Node_Jade.yesBtn_1");
            Wait(1);
            Restart();
        }
        std::optional<FullDisk> fullDisk;
        if (test.secondsOfFullDisk > 0) FillDiskAtHandOver(fullDisk);
        if (!test.isDuringLoading) Tap("IAP_Node_Jade.yesBtn_1");
        Until(test.isDuringLoading ? "LeftUIController.IAP_StoreBtn" : "RewardGroupPanel");
        Wait(test.secondsOfFullDisk);
        fullDisk.reset();
        Wait(test.secondsOfRoom);
        EXPECT_EQ(isOpen(), test.staysOpen) << name;
        RestartIntoGame();
        EXPECT_EQ(User().Jade, 2000u) << name;
    }
}

TEST_F(Delivery, AnOwedRecordWhoseRemovalFailsKeepsItsOrderFromPayingAgain) {
    struct Case {
        /// The entry of the owed purchase: the whole list, as it was stored before, or the purchase's own, which a
        /// purchase made now gets.
        const char* entry;
        const char* refused;
    };
    const Case cases[] = {{"OwedPurchases", "UPDATE"},
                          {"OwedPurchases", "DELETE"},
                          {"OwedPurchases/%", "UPDATE"},
                          {"OwedPurchases/%", "DELETE"}};
    for (const auto& [entry, refused] : cases) {
        const bool isWholeList = !std::string_view(entry).ends_with('%');
        const auto name = fmt::format("{} refused in {}", refused, entry);
        Stop();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        EnterStore("", "buy");
        if (isWholeList) App<SaveStore>().Set(entry, "com.emberloftsaga.soulstones1\tGPA.1\n");
        Stop();
        RefuseChanges(PathOf("save.db"), entry, {refused});
        RestartIntoGame();
        if (!isWholeList) {
            Tap("LeftUIController.IAP_StoreBtn");
            Tap("IAP_Node_Jade.yesBtn_1");
            Tap("RewardGroupPanel.closeBtn");
        }
        Wait(2);
        for (int run = 0; run < 2; ++run) {
            RestartIntoGame();
            EXPECT_EQ(User().Jade + User().RewardPool_Jade, 2000u) << name << ", restart " << run;
        }
    }
}

TEST_F(Delivery, AConfirmationThatTheStoreCannotStoreKeepsItsOrderFromPayingAgain) {
    // The store's closing of the order fails, so the order comes again at the next start, and its mark must still be
    // there to meet it.
    EnterStore("", "buy");
    Stop();
    RefuseChanges(PathOf("sandbox.db"), "ledger/%");
    RestartIntoGame();
    Tap("LeftUIController.IAP_StoreBtn");
    Tap("IAP_Node_Jade.yesBtn_1");
    Tap("RewardGroupPanel.closeBtn");
    Wait(2);
    EXPECT_TRUE(IsAnyOrderOpen());
    for (int run = 0; run < 2; ++run) {
        RestartIntoGame();
        Wait(3);
        EXPECT_EQ(User().Jade + User().RewardPool_Jade, 2000u) << "restart " << run;
    }
}

TEST_F(Delivery, APurchaseOutlivesADamagedSaveWhoseGoodCopyIsOlder) {
    // The good copy is a minute old when the pack is bought. The store closes the order once the good copy holds the
    // pack as well. While the good copy cannot be written, the order stays open, and pays again in the new game, which
    // keeps nothing until its tutorial is done.
    for (const bool canCopy : {true, false}) {
        EnterStore("", "buy");
        Wait(61);
        ASSERT_TRUE(ReadFile(PathOf(SaveKeeper::goodCopyName)));
        if (!canCopy) {
            RemoveFile(PathOf(SaveKeeper::goodCopyName));
            std::filesystem::create_directory(PathOf(SaveKeeper::goodCopyName));
        }
        Tap("IAP_Node_Jade.yesBtn_1");
        Tap("RewardGroupPanel.closeBtn");
        Wait(2);
        EXPECT_EQ(IsAnyOrderOpen(), !canCopy) << canCopy;
        Stop();
        ASSERT_TRUE(WriteFile(PathOf("save.db"), std::string(5000, 'x')));
        Restart();
        Wait(3);
        EXPECT_EQ(User().Jade + User().RewardPool_Jade, 2000u) << canCopy;
        EXPECT_EQ(IsAnyOrderOpen(), !canCopy) << canCopy;
    }
}

TEST_F(Delivery, APurchaseDuringTheTutorialOutlivesADamagedSaveOnceTheTutorialIsDone) {
    // A good copy of a state whose tutorial is unfinished keeps nothing, since it is dropped as it loads.
    Start({});
    App<sandbox::Ledger>().Pay({.id = "com.emberloftsaga.soulstones1"}, "", "");
    Restart();
    Wait(5);
    Option("SkipTheTutorial");
    Wait(2);
    EXPECT_FALSE(IsAnyOrderOpen());
    Stop();
    ASSERT_TRUE(WriteFile(PathOf("save.db"), std::string(5000, 'x')));
    Restart();
    Wait(3);
    EXPECT_EQ(User().Jade + User().RewardPool_Jade, 2000u);
    EXPECT_TRUE(User().isTeachCom);
}

TEST_F(Delivery, AnOrderThatTheStoreRepeatsPaysOnce) {
    EnterStore("", "unconfirmed");
    Tap("IAP_Node_Key.yesBtn_1");
    Until("RewardGroupPanel");
    RestartIntoGame();
    EXPECT_EQ(User().RaffleTicket, 10u);
}

TEST_F(Delivery, AnOrderThatTheStoreRepeatsPaysOnceAlsoWhenItsReceiptNamesNoOrder) {
    const char* receipts[] = {
        "not JSON",
        R"({"Store": "GooglePlay", "Payload": "{\"json\": \"{\\\"purchaseToken\\\": \\\"t\\\"}\"}"})",
    };
    for (const char* receipt : receipts) {
        EnterStore("", "unconfirmed", R"("receipt": )" + Json(receipt).Dump());
        Tap("IAP_Node_Jade.yesBtn_1");
        Tap("RewardGroupPanel.closeBtn");
        RestartIntoGame();
        EXPECT_EQ(User().Jade, 2000u) << receipt;
    }
}

TEST_F(Delivery, EveryOpenOrderPaysOnceHoweverManyTheStoreKeepsRepeating) {
    const Product jade{.id = "com.emberloftsaga.soulstones1"};
    for (const uint64_t count : {33, 100}) {
        Start({.state = R"({"isTeachCom": true})", .sandbox = R"({"store": {"losesConfirmations": true}})"});
        for (uint64_t i = 0; i < count; ++i) App<sandbox::Ledger>().Pay(jade, "", "");
        // The first restart delivers the orders, and each of three more repeats them all, the oldest first.
        for (int run = 0; run < 4; ++run) {
            RestartIntoGame();
            EXPECT_EQ(User().Jade, count * 2000) << count << " orders, restart " << run;
            EXPECT_EQ(User().IAPData.DeliveredOrders.size(), count);
        }
        // Once the store hears of them, it closes the orders, and the game forgets them.
        Start({});
        Until("LeftUIController.IAP_StoreBtn");
        EXPECT_EQ(User().Jade, count * 2000);
        EXPECT_THAT(User().IAPData.DeliveredOrders, testing::IsEmpty());
    }
}

TEST_F(Delivery, OrdersFromAStoreThatStartsAfterLoadingPayOnceAndAreForgottenOnceClosed) {
    // Such a store hands over each order alone, while the game is on screen.
    const Product jade{.id = "com.emberloftsaga.soulstones1"};
    const uint64_t count = 40;
    const auto startLate = [this](std::string_view confirmations) {
        Start({.sandbox = fmt::format(R"({{"store": {{"delay": 8{}}}}})", confirmations)});
        Until("LeftUIController.IAP_StoreBtn");
        Wait(8);
        return User().IAPData.DeliveredOrders.size();
    };
    Start({.state = R"({"isTeachCom": true})"});
    for (uint64_t i = 0; i < count; ++i) App<sandbox::Ledger>().Pay(jade, "", "");
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(startLate(R"(, "losesConfirmations": true)"), count) << "restart " << run;
        EXPECT_EQ(User().Jade + User().RewardPool_Jade, count * 2000) << "restart " << run;
    }
    // The run that closes the orders hears them on a full disk, and they stay open until a kept save holds them. It
    // may keep their marks, and the next delivery forgets them.
    Start({.sandbox = R"({"store": {"delay": 8}})"});
    Until("LeftUIController.IAP_StoreBtn");
    const auto openOrders = [] {
        return std::ranges::count_if(App<sandbox::Ledger>().Orders(), &sandbox::Ledger::Order::isOpen);
    };
    {
        const FullDisk fullDisk;
        Wait(9);
        EXPECT_EQ(openOrders(), count);
    }
    Wait(2);
    EXPECT_EQ(openOrders(), 0);
    EXPECT_LE(User().IAPData.DeliveredOrders.size(), count);
    EXPECT_EQ(User().Jade + User().RewardPool_Jade, count * 2000);
    App<sandbox::Ledger>().Pay(jade, "", "");
    Start({});
    Until("LeftUIController.IAP_StoreBtn");
    EXPECT_THAT(User().IAPData.DeliveredOrders, testing::IsEmpty());
    EXPECT_EQ(User().Jade, (count + 1) * 2000);
}

TEST_F(Delivery, ClosingOrdersWritesTheLedgerAndTheOwedListInProportionToThem) {
    struct Case {
        const char* store;
        /// The writes that each further order may add to each list: a store that starts with the game hears all its
        /// orders during loading and closes them together, and one that starts after loading closes each alone.
        int ledgerWrites;
        int owedWrites;
    };
    const Case cases[] = {{"", 0, 1}, {R"({"store": {"delay": 8}})", 1, 2}};
    const Product jade{.id = "com.emberloftsaga.soulstones1"};
    for (const Case& test : cases) {
        std::map<int, std::pair<StoreWrites::Count, StoreWrites::Count>> counts;
        for (const int count : {1, 10, 100}) {
            Start({.state = R"({"isTeachCom": true})"});
            for (int i = 0; i < count; ++i) App<sandbox::Ledger>().Pay(jade, "", "");
            const StoreWrites writes({"ledger", "OwedPurchases"});
            Start({.sandbox = test.store});
            Until("LeftUIController.IAP_StoreBtn");
            Wait(10);
            ASSERT_THAT(App<sandbox::Ledger>().Orders(), testing::IsEmpty()) << test.store << count;
            ASSERT_EQ(User().Jade + User().RewardPool_Jade, count * 2000u) << test.store << count;
            counts[count] = {writes.Of("ledger"), writes.Of("OwedPurchases")};
        }
        const auto [ledgerOfOne, owedOfOne] = counts[1];
        for (const auto& [count, lists] : counts) {
            const auto name = fmt::format("{} orders{}", count, test.store);
            EXPECT_LE(lists.first.writes, ledgerOfOne.writes + test.ledgerWrites * (count - 1)) << name;
            EXPECT_LE(lists.second.writes, owedOfOne.writes + test.owedWrites * (count - 1)) << name;
            EXPECT_LE(lists.first.bytes, 2 * count * ledgerOfOne.bytes) << name;
            EXPECT_LE(lists.second.bytes, 2 * count * owedOfOne.bytes) << name;
        }
    }
}

TEST_F(Delivery, ClosingAnOrderAloneTakesNoMoreWorkInALongerLedger) {
    // A store that starts after loading closes each order alone, so a closing that visits every order makes such a
    // start quadratic in them. What a closing allocates grows with what it visits.
    if (!AreAllocationsCounted()) GTEST_SKIP() << "This build does not count allocations.";
    const Product jade{.id = "com.emberloftsaga.soulstones1"};
    std::map<int, size_t> perClosing;
    for (const int count : {50, 500}) {
        // The store does not start, so that the game closes none of the orders.
        Start({.state = R"({"isTeachCom": true})", .sandbox = R"({"store": {"startFailure": "AppNotKnown"}})"});
        sandbox::Ledger& ledger = App<sandbox::Ledger>();
        std::vector<sandbox::Ledger::Closing> closings;
        for (int i = 0; i < count; ++i) closings.push_back({ledger.Pay(jade, "", "")->id});
        const size_t before = AllocationCount();
        for (const sandbox::Ledger::Closing& closing : closings) ledger.Close({&closing, 1});
        perClosing[count] = (AllocationCount() - before) / count;
        ASSERT_THAT(ledger.Orders(), testing::IsEmpty()) << count;
    }
    EXPECT_LE(perClosing[500], perClosing[50] + perClosing[50] / 2);
}

TEST_F(Delivery, AProductThatStaysOwnedKeepsOnlyItsLastClosedOrderOnRecord) {
    Start({.state = R"({"isTeachCom": true})", .sandbox = R"({"store": {"startFailure": "AppNotKnown"}})"});
    sandbox::Ledger& ledger = App<sandbox::Ledger>();
    const Product subscription{.id = "com.emberloftsaga.subscription1", .type = ProductType::Subscription};
    std::vector<sandbox::Ledger::Closing> closings;
    for (int i = 0; i < 4; ++i) closings.push_back({ledger.Pay(subscription, "", "")->id, true});
    // Alone, two together, and the last again, as a restore hands it over.
    ledger.Close({closings.data(), 1});
    ledger.Close({closings.data() + 1, 2});
    ledger.Close({closings.data() + 3, 1});
    ledger.Close({closings.data() + 3, 1});
    for (int run = 0; run < 2; ++run) {
        const auto& orders = App<sandbox::Ledger>().Orders();
        ASSERT_EQ(orders.size(), 1u) << "restart " << run;
        EXPECT_EQ(std::tuple(orders.front().id, orders.front().isOpen), std::tuple(closings.back().orderId, false))
            << "restart " << run;
        Restart();
    }
}

TEST_F(Delivery, ASaveThatRemembersAnOrderKeepsItFromPayingAgain) {
    // Also after a run whose store did not start, and so could not say which orders it holds, and behind a thousand
    // orders remembered after it.
    for (const int later : {0, 1'000}) {
        for (const char* store : {"", R"({"store": {"startFailure": "AppNotKnown"}})"}) {
            Start({.sandbox = store});
            const auto jade = "com.emberloftsaga.soulstones1";
            const std::string order = App<sandbox::Ledger>().Pay({.id = jade}, "", "")->id;
            std::vector<std::string> remembered{Json(order).Dump()};
            for (int i = 0; i < later; ++i) remembered.push_back(fmt::format(R"("GPA.{:04}")", i));
            App<SaveStore>().Set("GameData", fmt::format(R"({{"isTeachCom": true, "Jade": 2000, "IAPData": {{
                                                             "DeliveredOrders": [{}]}}}})",
                                                         fmt::join(remembered, ",")));
            App<SaveStore>().Set("OwedPurchases", fmt::format("{}\t{}\n", jade, order));
            RestartIntoGame();
            EXPECT_EQ(User().Jade, 2000u) << store << later;
            Start({});
            Until("LeftUIController.IAP_StoreBtn");
            EXPECT_EQ(User().Jade, 2000u) << store << later;
        }
    }
}

TEST_F(Delivery, ParkedOutcomesSurviveAStopDuringLoadingAndArriveInOrder) {
    Start({.state = R"({"isTeachCom": true})"});
    for (const char* pack : {"starterpack1", "starterpack2"}) {
        InitUI::PurchaseCallback(pack, "", std::string("com.emberloftsaga.") + pack, true, "", false);
    }
    InitUI::PurchaseCallback("", "", "com.emberloftsaga.gold3", false, "", false);
    for (int run = 0; run < 2; ++run) {
        RestartIntoGame();
        EXPECT_EQ(Held(), (Holdings{13000, 4000, 4000}));
        EXPECT_FALSE(User().IAPData.IsCanShowStartBonus_2);
    }
}

TEST_F(Delivery, AnOwedListStoredInOneEntryPaysOnceAndMovesIntoEntriesOfItsOwn) {
    Start({.state = R"({"isTeachCom": true})"});
    App<SaveStore>().Set("OwedPurchases",
                         "com.emberloftsaga.soulstones1\tGPA.1\ncom.emberloftsaga.starterpack1\tGPA.2\n");
    InitUI::PurchaseCallback("GPA.3", "", "com.emberloftsaga.starterpack2", true, "", false);
    for (int run = 0; run < 2; ++run) {
        RestartIntoGame();
        EXPECT_EQ(Held(), (Holdings{13000, 6000, 4000})) << "restart " << run;
        EXPECT_FALSE(User().IAPData.IsCanShowStartBonus_2) << "restart " << run;
    }
    EXPECT_FALSE(App<SaveStore>().Get("OwedPurchases"));
    EXPECT_THAT(App<SaveStore>().Entries("OwedPurchases"), testing::IsEmpty());
}

TEST_F(Delivery, ALedgerStoredInOneEntryIsStillHeardAndMovesIntoEntriesOfItsOwn) {
    Start({.state = R"({"isTeachCom": true})"});
    const auto order = [](std::string_view id, std::string_view product, bool isOpen) {
        const std::string receipt = Json::Object({{"Store", "Sandbox"}, {"TransactionID", id}}).Dump();
        return Json::Object({{"id", id}, {"productId", product}, {"receipt", receipt}, {"isOpen", isOpen}});
    };
    const Json subscription = order("SBX.1-0001", "com.emberloftsaga.subscription1", false);
    const Json jade = order("SBX.1-0002", "com.emberloftsaga.soulstones1", true);
    App<sandbox::PhoneStorage>().Set(
        "ledger", Json::Object({{"orderCount", 2}, {"orders", Json::Array({subscription, jade})}}).Dump());
    for (int run = 0; run < 2; ++run) {
        RestartIntoGame();
        EXPECT_EQ(User().Jade, 2000u) << "restart " << run;
        const auto& orders = App<sandbox::Ledger>().Orders();
        ASSERT_EQ(orders.size(), 1u) << "restart " << run;
        EXPECT_EQ(std::tuple(orders.front().id, orders.front().isOpen), std::tuple("SBX.1-0001", false))
            << "restart " << run;
    }
    EXPECT_FALSE(App<sandbox::PhoneStorage>().Get("ledger"));
    EXPECT_THAT(App<sandbox::Ledger>().Pay({.id = "com.emberloftsaga.soulstones1"}, "", "")->id,
                testing::EndsWith("-0003"));
}

TEST_F(Delivery, ADamagedOrderOfTheLedgerTakesNoOtherWithIt) {
    Start({.state = R"({"isTeachCom": true})"});
    for (const char* product : {"com.emberloftsaga.soulstones1", "com.emberloftsaga.soulcrystal1"}) {
        App<sandbox::Ledger>().Pay({.id = product}, "", "");
    }
    const std::vector<std::pair<std::string, std::string>> entries = App<sandbox::PhoneStorage>().Entries("ledger/");
    ASSERT_EQ(entries.size(), 2u);
    App<sandbox::PhoneStorage>().Set(entries[0].first, entries[0].second.substr(0, 20));
    RestartIntoGame();
    Wait(3);
    EXPECT_EQ(User().Souls + User().RewardPool_Souls, 2000u);
}

TEST_F(Delivery, APackBoughtEarlyOutlivesABitFlippedInTheTutorialsFlag) {
    // So early in the game, nothing else in the state shows that its tutorial is done.
    Start({.state = R"({"isTeachCom": true, "NowPassLevel": 2, "MaxPassLevel": 1})",
           .sandbox = R"({"store": {"purchase": "buy"}})"});
    Until("LeftUIController.IAP_StoreBtn");
    Tap("LeftUIController.IAP_StoreBtn");
    Tap("IAP_Node_Jade.yesBtn_1");
    Tap("RewardGroupPanel.closeBtn");
    Wait(2);
    ASSERT_FALSE(IsAnyOrderOpen());
    std::string stored = App<SaveStore>().Get(SaveKeeper::key).value();
    stored.at(stored.find(R"("isTeachCom")") + 10) ^= 0x20;
    ASSERT_TRUE(App<SaveStore>().Set(SaveKeeper::key, stored));
    RestartIntoGame();
    Wait(3);
    EXPECT_TRUE(User().isTeachCom);
    EXPECT_EQ(std::tuple(User().Jade + User().RewardPool_Jade, User().NowPassLevel), std::tuple(2000u, 2));
}

TEST_F(Delivery, APurchaseDuringTheTutorialWritesTheGoodCopyOnceTheTutorialIsDone) {
    Start({});
    Until("LeftUIController.IAP_StoreBtn");
    InitUI::PurchaseCallback("order", "", "com.emberloftsaga.soulstones1", true, "", false);
    // Each second, whether the good copy was written since the second before.
    const auto copiesOver = [this](int seconds) {
        int copies = 0;
        for (int i = 0; i < seconds; ++i) {
            Wait(1);
            if (!PathExists(PathOf(SaveKeeper::goodCopyName))) continue;
            ++copies;
            RemoveFile(PathOf(SaveKeeper::goodCopyName));
        }
        return copies;
    };
    EXPECT_EQ(copiesOver(30), 0) << "a copy of the tutorial's state keeps nothing";
    Option("SkipTheTutorial");
    EXPECT_EQ(copiesOver(30), 1);
}

TEST_F(Delivery, APurchaseIsOwedAgainWhenAnUnfinishedTutorialDropsItsState) {
    Start({});
    InitUI::PurchaseCallback("order", "", "com.emberloftsaga.soulstones1", true, "", false);
    Until("LeftUIController.IAP_StoreBtn");
    RestartIntoGame();
    EXPECT_EQ(User().Jade, 2000u);
}

TEST_F(Delivery, APurchaseThatFindsNoRoomDuringTheTutorialPaysOnceAfterTheTutorialIsDropped) {
    // The owed record cannot be written, so only the store can bring the purchase back once the state that holds it is
    // dropped. The store starts late, and hands the order over while the tutorial is on screen.
    Start({});
    Until("LeftUIController.IAP_StoreBtn");
    App<sandbox::Ledger>().Pay({.id = "com.emberloftsaga.soulstones1"}, "", "");
    Start({.sandbox = R"({"store": {"delay": 8}})"});
    std::optional<FullDisk> fullDisk;
    FillDiskAtHandOver(fullDisk);
    Until("LeftUIController.IAP_StoreBtn");
    ASSERT_TRUE(PlayUntil([&] { return fullDisk.has_value(); }, 10)) << User().Jade;
    Wait(2);
    fullDisk.reset();
    Wait(3);
    ASSERT_FALSE(User().isTeachCom);
    ASSERT_EQ(User().Jade + User().RewardPool_Jade, 2000u) << "delivered into the tutorial's state";

    for (const bool wasTutorialSkipped : {false, true}) {
        RestartIntoGame();
        Wait(9);
        EXPECT_EQ(User().Jade + User().RewardPool_Jade, 2000u) << wasTutorialSkipped;
        Option("SkipTheTutorial");
        Wait(2);
    }
}

TEST_F(Delivery, OrdersWithoutAnIdPayOnceEachWhenTheTutorialIsFinishedLater) {
    Start({});
    for (int i = 0; i < 2; ++i) InitUI::PurchaseCallback("", "", "com.emberloftsaga.soulstones1", true, "", false);
    Until("LeftUIController.IAP_StoreBtn");
    Option("SkipTheTutorial");
    Wait(2);
    RestartIntoGame();
    EXPECT_EQ(User().Jade, 4000u);
}

TEST_F(Delivery, AStarterPackArrivesAlsoWhenTheStoreWasNeverOpened) {
    StartGame();
    InitUI::PurchaseCallback("order", "", "com.emberloftsaga.starterpack1", true, "", false);
    EXPECT_TRUE(User().IAPData.IsCanShowStartBonus_2);
    EXPECT_EQ(User().RewardPool_Jade, 1000u);
}

}  // namespace

}  // namespace ember
