#include <fmt/core.h>

#include "services/purchase/vx_purchase_manager.h"
#include "services/purchase/vx_purchase_products.h"
#include "services/services_test.h"

namespace ember {
namespace {

constexpr auto jade = VxPurchaseProducts::Jade_1;

class PurchaseTest : public ServicesTest {
protected:
    struct Outcome {
        std::string order, name, product;
        bool paid = false;
        std::string extra;

        bool operator==(const Outcome&) const = default;
    };

    /// A new run whose store has these settings. Its game stores each paid order at once, as the game does.
    void Start(std::string_view store = "") {
        Restart();
        Configure(fmt::format(R"({{"store": {{{}}}}})", store));
        outcomes.clear();
        Sdk().SetOnPurchaseDone([this](auto order, auto name, auto product, bool paid, auto extra, bool alreadyExists) {
            EXPECT_FALSE(alreadyExists);
            outcomes.push_back({order, name, product, paid, extra});
            if (paid) Sdk().ConfirmPurchases({&order, 1});
        });
        StartSdk();
        TakeEvents();
    }
    void Buy(const std::string& product = jade, const std::string& extra = "extra") {
        Sdk().BuyProductByID(product, "Name", extra);
        Play(1);
    }
    static VxPurchaseManager& Manager() { return VxPurchaseManager::Instance(); }

    std::vector<Outcome> outcomes;
};

TEST_F(PurchaseTest, ListsTheWholeCatalogueWithPrices) {
    EXPECT_EQ(Sdk().GetPriceByID(VxPurchaseProducts::Subscribe), "");
    ptrdiff_t onSale = 0;
    Sdk().OnGetProductsInfo(
        Sdk(), [&](auto products) { onSale = std::ranges::count(products, true, &Product::availableToPurchase); });
    Configure(R"({"store": {"coreFails": true}})");
    StartSdk();
    EXPECT_EQ(onSale, 18);
    EXPECT_EQ(Sdk().GetPriceByID(VxPurchaseProducts::Subscribe), "$8.99");
}

TEST_F(PurchaseTest, BuyingOnTheSheetDeliversOnceAndRefusesASecondBuyMeanwhile) {
    Start();
    int masks = 0;
    Sdk().ShowPurchaseMask = [&] { ++masks; };
    Buy();
    EXPECT_EQ(TakeEventNames(), (Texts{"IAP_Button_Click_Game", "IAP_Button_Click"}));
    Buy(VxPurchaseProducts::Key_1, "later");
    EXPECT_EQ(TakeEventNames(), Texts{"IAP_Button_Click_Game"});
    EXPECT_TRUE(outcomes.empty());

    Tap("SandboxStore/buyBtn");
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0], (Outcome{outcomes[0].order, "Name", jade, true, "extra"}));
    EXPECT_NE(outcomes[0].order, "");
    const std::vector<Json> events = TakeEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0]["name"].Text() + " " + events[0]["params"]["payment_num"].Text(),
              "Client_Finish_Channel later");
    EXPECT_EQ(events[1]["name"].Text() + " " + events[1]["params"]["payment_num"].Text(), "IAP_Success extra");
    EXPECT_EQ(events[1]["params"]["is_sandbox"].Text(), "yes");
    EXPECT_EQ(masks, 2);
    EXPECT_EQ(Logged("sandbox-purchase-"), 0);

    Buy();
    Tap("SandboxStore/cancelBtn");
    EXPECT_FALSE(outcomes.at(1).paid);
    Start();
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(PurchaseTest, EveryFailureReachesTheGameOnceWithItsReason) {
    const struct {
        const char *store, *product, *reason;
        size_t eventCount;
    } cases[] = {
        {R"("startFailure": "AppNotKnown")", jade, "BuyProductID FAIL. IAP Not initialized", 2},
        {"", "unknown", "BuyProductID FAIL. Not purchasing product", 2},
        {R"("products": null)", jade, "BuyProductID FAIL. Not purchasing product", 2},
        {R"("purchase": "cancel")", jade, "Purchase failed callback reason:UserCancelledmsg:", 3},
        {R"("purchase": "decline")", jade, "Purchase fail,reason：PaymentDeclined", 3},
    };
    for (const auto& [store, product, reason, eventCount] : cases) {
        SCOPED_TRACE(store);
        Start(store);
        Buy(product);
        const std::vector<Json> events = TakeEvents();
        ASSERT_EQ(events.size(), eventCount);
        EXPECT_THAT(events.back()["params"]["fail_reason"].Text(), testing::StartsWith(reason));
        // The failure has not left a purchase in progress.
        Buy(product);
        EXPECT_EQ(outcomes, std::vector(2, Outcome{"", "Name", product, false, "extra"}));
    }
}

TEST_F(PurchaseTest, AnOrderThatTheGameDidNotTakeComesAgainWithTheSameId) {
    Start(R"("purchase": "buy")");
    std::string lostOrder;
    Sdk().SetOnPurchaseDone([&](const std::string& order, auto&&...) {
        lostOrder = order;
        throw std::runtime_error("the game dies");
    });
    EXPECT_THROW(Buy(), std::runtime_error);

    Start(R"("purchase": "interrupt")");
    EXPECT_EQ(outcomes, std::vector{(Outcome{lostOrder, "", jade, true, "extra"})});
    Buy();
    EXPECT_EQ(outcomes.size(), 1);

    Start();
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_NE(outcomes[0].order, lostOrder);
}

TEST_F(PurchaseTest, AnOrderStaysOpenUntilTheGameHasStoredIt) {
    // A game that cannot store the order at once, as on a full disk, confirms it later or never.
    for (const bool isStoredLater : {false, true}) {
        Start(R"("purchase": "buy")");
        std::string order;
        Sdk().SetOnPurchaseDone([&](const std::string& id, auto&&...) { order = id; });
        Buy();
        ASSERT_NE(order, "");
        if (isStoredLater) Sdk().ConfirmPurchases({&order, 1});
        Start();
        const std::vector<Outcome> comesAgain{{order, "", jade, true, "extra"}};
        EXPECT_EQ(outcomes, isStoredLater ? std::vector<Outcome>() : comesAgain);
    }
}

TEST_F(PurchaseTest, ABadReceiptIsStillAPaidPurchase) {
    // Without an order id in the receipt, the store's own transaction id tells the order.
    const std::pair<const char*, const char*> cases[] = {
        {"not JSON", "SBX."},
        {"[]", "SBX."},
        {R"({"Payload": 7})", "SBX."},
        {R"({"Payload": "{\"json\": \"{\\\"orderId\\\": \\\"A\\\"}\"}"})", "A"}};
    for (const auto& [receipt, order] : cases) {
        Start(R"("purchase": "buy", "receipt": )" + Json(receipt).Dump());
        Buy();
        ASSERT_EQ(outcomes.size(), 1) << receipt;
        EXPECT_THAT(outcomes[0].order, testing::StartsWith(order));
        EXPECT_EQ(outcomes, std::vector{(Outcome{outcomes[0].order, "Name", jade, true, "extra"})}) << receipt;
    }
    EXPECT_EQ(Logged("is incomplete"), 4);
}

TEST_F(PurchaseTest, EveryPaidOrderHasAnIdThatTheSameOrderKeeps) {
    Start();
    const auto orderOf = [&](const std::string& receipt, const std::string& transaction) {
        Product product = *Manager().GetProductInfoByID(jade);
        product.receipt = receipt;
        product.transactionID = transaction;
        outcomes.clear();
        Manager().ProcessPurchase(product);
        const std::string reported = TakeEvents().back()["params"]["order_id"].Text();
        EXPECT_EQ(outcomes.at(0).order, reported) << receipt;
        return reported;
    };
    const std::string named =
        R"({"Store": "GooglePlay", "Payload": "{\"json\": \"{\\\"orderId\\\": \\\"GPA.1\\\"}\"}"})";
    EXPECT_EQ(orderOf(named, "T-1"), "GPA.1");
    EXPECT_EQ(orderOf("not JSON", "T-1"), "T-1");
    // With neither, the receipt tells the order.
    const std::string digest = orderOf("not JSON", "");
    EXPECT_THAT(digest, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(orderOf("not JSON", ""), digest);
    EXPECT_NE(orderOf("not JSON either", ""), digest);
    EXPECT_THAT(orderOf("", ""), testing::Not(testing::IsEmpty()));
    // An id that would break the save's lists of orders, or bloat them, is no id.
    const auto receiptNaming = [](const std::string& order) {
        const Json purchase = Json::Object({{"orderId", order}});
        const Json payload = Json::Object({{"json", purchase.Dump()}});
        return Json::Object({{"Store", "GooglePlay"}, {"Payload", payload.Dump()}}).Dump();
    };
    EXPECT_EQ(orderOf(receiptNaming("GPA.2"), "T-2"), "GPA.2");
    EXPECT_EQ(orderOf(receiptNaming("GPA.2\tjade\nGPA.3"), "T-2"), "T-2");
    EXPECT_EQ(orderOf(receiptNaming(std::string(200, 'x')), "T-3"), "T-3");
    EXPECT_EQ(orderOf("not JSON", "T-4\n"), digest);
}

TEST_F(PurchaseTest, ExtraProductsJoinTheStartOrAreFetchedOneBatchAtATime) {
    Texts answers;
    const auto answer = [&](bool, const std::string& text) { answers.push_back(text.substr(0, 12)); };
    Manager().AddProducts({{"early"}, {""}}, answer);
    StartSdk();
    Manager().AddProducts({{"late"}}, answer);
    Manager().AddProducts({{"refused"}}, answer);
    Play(1);
    Configure(R"({"store": {"fetchFailure": "AppNotKnown"}})");
    Manager().AddProducts({{"failed"}}, answer);
    Play(1);
    EXPECT_EQ(answers, (Texts{"Now fetching", "Fetched succ", "Fetching fai"}));
    EXPECT_TRUE(Sdk().GetProductInfoByID("early") && Sdk().GetProductInfoByID("late"));
    EXPECT_FALSE(Sdk().GetProductInfoByID("refused") || Sdk().GetProductInfoByID("failed") ||
                 Sdk().GetProductInfoByID(""));
}

TEST_F(PurchaseTest, OnlyAppleRestoresAndOnlyWhatStaysOwned) {
    Start(R"("purchase": "buy")");
    Buy();
    Buy(VxPurchaseProducts::NoAds);
    Start();
    EXPECT_TRUE(Manager().IsPurchased(VxPurchaseProducts::NoAds));
    EXPECT_FALSE(Manager().IsPurchased(jade));

    std::vector<bool> restored;
    Sdk().SetRestoreDone([&](bool result) { restored.push_back(result); });
    Sdk().RestorePurchases();
    Configure(R"({"device": {"platform": "IPhonePlayer"}})");
    Sdk().RestorePurchases();
    EXPECT_TRUE(Manager().IsRestoring());
    Play(1);
    EXPECT_EQ(restored, std::vector{true});
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].product, VxPurchaseProducts::NoAds);
}

}  // namespace
}  // namespace ember
