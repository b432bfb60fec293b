/*
 * Acts out a store's whole purchase cycle, with the "store" settings choosing how each step ends.
 * Start waits out the delay, lists the products and delivers the orders left open.
 * InitiatePurchase leads through Conclude and Pay to an order in the Ledger, which Deliver hands
 * to the listener; its confirmation then closes the order there. The products' receipts are copies
 * of what the ledger holds, so they are refreshed after each change to it. The listener is set by
 * Start, which has to come before any purchase.
 */
#include "platform/sandbox/store/desktop_store.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/lifetime.h"
#include "engine/language/language.h"
#include "platform/sandbox/settings.h"
#include "platform/sandbox/store/sandbox_store.h"

namespace ember::sandbox {
namespace {

using namespace platform;

Json Setting(std::string_view key) {
    return App<Settings>()["store"][key];
}

void Later(Action action) {
    After(Setting("delay").Float(), std::move(action));
}

// The setting names the reason for a failure. Text that does not parse as one means that the step
// succeeds.
std::optional<InitializationFailureReason> Failure(std::string_view setting) {
    return ParseEnum<InitializationFailureReason>(Setting(setting).Text());
}

// Only the first word is looked up as a term, and what follows it is appended untranslated. A
// title whose first word is no term is used whole.
std::string Localized(std::string_view title) {
    std::string_view rest = title;
    const std::string_view term = TakeWord(rest);
    return HasTerm(term) ? Translate(term).append(rest) : std::string(title);
}

// A product without a price in the settings gets its id and type alone, and is not marked as
// available here. With a price of "4.99" and a currency sign of "$", the price string is "$4.99".
Product Describe(const ProductDefinition& definition) {
    const Json listing = Setting("products")[definition.id];
    const std::string price = listing["price"].Text();
    if (price.empty()) return {.id = definition.id, .type = definition.type};
    return {.id = definition.id,
            .type = definition.type,
            .title = Localized(listing["title"].Text(definition.id)),
            .description = listing["description"].Text(),
            .localizedPrice = price,
            .localizedPriceString = Setting("currencySign").Text() + price,
            .isoCurrencyCode = Setting("currency").Text(),
            .availableToPurchase = true};
}

}  // namespace

void DesktopStore::StartServicesCore(std::string_view /*environment*/, Action done) {
    // This failure is thrown out of the call itself, and `done` is then never run.
    if (Setting("coreFails").Bool()) throw std::runtime_error("the sandbox's services core is set to fail");
    Later(std::move(done));
}

void DesktopStore::Start(StoreListener& newListener, ProductDefinitions definitions) {
    listener = &newListener;
    requested = std::move(definitions);
    // A second Start during the delay replaces the listener and the definitions but sets no second
    // timer, so FinishStart runs once, with the latest of both.
    if (!std::exchange(isStarting, true)) Later([this] { FinishStart(); });
}

void DesktopStore::FinishStart() {
    // Cleared before the listener is called, so that a Start made from within OnInitializeFailed
    // sets a new timer.
    isStarting = false;
    if (const auto reason = Failure("startFailure")) return listener->OnInitializeFailed(*reason);
    // The order matters: AsDelivered finds listed products only, and the listener needs the
    // controller from OnInitialized before it can confirm the purchases that DeliverAll brings.
    List(requested);
    listener->OnInitialized(*this, *this);
    DeliverAll(true);
}

void DesktopStore::FetchAdditionalProducts(ProductDefinitions definitions, Action fetched, FetchFailed failed) {
    Later([=, this] {
        if (const auto reason = Failure("fetchFailure")) return failed(*reason, "the sandbox is set to fail");
        List(definitions);
        fetched();
    });
}

void DesktopStore::List(const ProductDefinitions& definitions) {
    for (const ProductDefinition& definition : definitions) {
        // A product that is already listed keeps the details it has, even if the settings have
        // changed since.
        if (std::ranges::find(products, definition.id, &Product::id) == products.end())
            products.push_back(Describe(definition));
    }
    RefreshReceipts();
}

void DesktopStore::RefreshReceipts(std::optional<std::string_view> productId) {
    const std::list<Ledger::Order>& orders = App<Ledger>().Orders();
    for (Product& product : products) {
        if (productId && product.id != *productId) continue;
        // The first match is the order kept earliest. With two open orders for one product, it
        // shows the older one's receipt until that order is closed. With no order, both fields are
        // cleared.
        const auto order = std::ranges::find(orders, product.id, &Ledger::Order::productId);
        product.receipt = order == orders.end() ? "" : order->receipt;
        product.transactionID = order == orders.end() ? "" : order->id;
    }
}

// A non-consumable that has a receipt is refused before the setting counts. Otherwise "ask" leaves
// the outcome to the player, "hang" never calls the listener, and any other text goes to Conclude
// after the delay. The callbacks copy the product, as they run after this call.
void DesktopStore::InitiatePurchase(const Product& product) {
    const std::string outcome = Setting("purchase").Text();
    if (product.type == ProductType::NonConsumable && product.HasReceipt()) {
        Later([this, product] { listener->OnPurchaseFailed(product, PurchaseFailureReason::DuplicateTransaction); });
    } else if (outcome == "ask") {
        SandboxStore::Open(product, Setting("products")[product.id]["picture"].Text(),
                           [this, product](bool buys) { Conclude(product, buys ? "buy" : "cancel"); });
    } else if (outcome != "hang") {
        Later([this, product, outcome] { Conclude(product, outcome); });
    }
}

// Any text not named here counts as a declined payment.
void DesktopStore::Conclude(const Product& product, std::string_view outcome) {
    if (outcome == "cancel") {
        listener->OnPurchaseFailed(product,
                                   {product.id, PurchaseFailureReason::UserCancelled, "The player cancelled."});
    } else if (outcome == "buy" || outcome == "interrupt" || outcome == "unconfirmed") {
        Pay(product, outcome);
    } else {
        listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
    }
}

void DesktopStore::Pay(const Product& product, std::string_view outcome) {
    const std::optional<Ledger::Order> order = App<Ledger>().Pay(product, accountId, profileId);
    // A payment that cannot be kept on record is not taken: the purchase fails as one that did not happen.
    if (!order) {
        return listener->OnPurchaseFailed(product,
                                          {product.id, PurchaseFailureReason::Unknown, "The order could not be kept."});
    }
    RefreshReceipts(product.id);
    // An interrupted order is already on record and shows in the product's receipt, but the
    // listener hears of it only when a later start delivers the open orders.
    if (outcome != "interrupt") Deliver(*order, outcome == "buy");
}

void DesktopStore::DeliverAll(bool open) {
    // Loops over a copy, because a delivery that the listener completes closes its order, which
    // changes the ledger's list in the middle of the loop.
    for (const Ledger::Order& order : std::list(App<Ledger>().Orders())) {
        if (order.isOpen == open) Deliver(order, true);
    }
}

void DesktopStore::Deliver(const Ledger::Order& order, bool hearsConfirmation) {
    const std::optional<Product> product = AsDelivered(order);
    if (!product) return;
    // Marked before the listener is called, since the confirmation can come from within
    // ProcessPurchase.
    if (!hearsConfirmation) deafOrders.insert(order.id);
    // Any result but Complete leaves the order open until the game confirms it through the
    // controller.
    if (listener->ProcessPurchase(*product) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(*product);
}

std::optional<Product> DesktopStore::AsDelivered(const Ledger::Order& order) const {
    const auto listed = std::ranges::find(products, order.productId, &Product::id);
    if (listed == products.end()) return std::nullopt;
    Product product = *listed;
    product.transactionID = order.id;
    // A receipt in the settings takes the place of the order's own, here but not in
    // RefreshReceipts.
    product.receipt = Setting("receipt").Text(order.receipt);
    return product;
}

std::vector<Product> DesktopStore::PurchasesOnRecord() const {
    std::vector<Product> recorded;
    for (const Ledger::Order& order : App<Ledger>().Orders()) {
        if (std::optional<Product> product = AsDelivered(order)) recorded.push_back(*std::move(product));
    }
    return recorded;
}

void DesktopStore::ConfirmPendingPurchase(const Product& product) {
    ConfirmPendingPurchases({&product, 1});
}

void DesktopStore::ConfirmPendingPurchases(std::span<const Product> confirmed) {
    // The orders then stay open in the ledger, and are delivered again at the next start.
    if (Setting("losesConfirmations").Bool()) return;
    std::vector<Ledger::Closing> closings;
    std::unordered_set<std::string_view> changed;
    for (const Product& product : confirmed) {
        if (deafOrders.contains(product.transactionID)) continue;
        // A closed consumable leaves the ledger, so it can't be restored; other types stay on
        // record as owned.
        closings.push_back({product.transactionID, product.type != ProductType::Consumable});
        changed.insert(product.id);
    }
    // All closings go in one call, and so in one write. Receipts are refreshed afterwards because
    // they are read from the ledger, once for each product however many of its orders were
    // confirmed.
    App<Ledger>().Close(closings);
    for (const std::string_view productId : changed) RefreshReceipts(productId);
}

void DesktopStore::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    Later([this, done = std::move(done)] {
        // Only closed orders are delivered again, and `done` reports success even when there are
        // none. One that the listener completes is closed anew, which moves it to the end of the
        // ledger under a new entry.
        DeliverAll(false);
        done(true, "");
    });
}

}  // namespace ember::sandbox
