#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/sandbox/store/ledger.h"
#include "platform/store/store.h"

namespace ember::sandbox {

/// A store that charges nothing. Like a real one, it records an order before it delivers it, and delivers it again at
/// every start until it has been confirmed.
class DesktopStore final : public platform::Store,
                           private platform::StoreConfiguration,
                           private platform::StoreController,
                           private platform::StoreExtensions {
public:
    void StartServicesCore(std::string_view environment, Action done) override;
    StoreConfiguration& Configuration() override { return *this; }
    void Start(platform::StoreListener& newListener, ProductDefinitions definitions) override;
    std::string Environment() const override { return "sandbox"; }

private:
    void SetObfuscatedAccountId(std::string id) override { accountId = std::move(id); }
    void SetObfuscatedProfileId(std::string id) override { profileId = std::move(id); }
    std::span<const Product> Products() const override { return products; }
    std::vector<Product> PurchasesOnRecord() const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void ConfirmPendingPurchases(std::span<const Product> confirmed) override;
    void FetchAdditionalProducts(ProductDefinitions definitions, Action fetched, FetchFailed failed) override;
    void RestoreTransactions(std::function<void(bool, const std::string&)> done) override;

    void FinishStart();
    void List(const ProductDefinitions& definitions);
    /// Of every product, or of this one alone, since only its own orders change its receipt.
    void RefreshReceipts(std::optional<std::string_view> productId = std::nullopt);
    void Conclude(const Product& product, std::string_view outcome);
    /// Takes the payment and hands the order over, but for an interrupted run, whose order comes at the next start.
    void Pay(const Product& product, std::string_view outcome);
    /// Tells the listener of the open orders, or of the closed ones.
    void DeliverAll(bool open);
    void Deliver(const Ledger::Order& order, bool hearsConfirmation);
    /// The product with the order's receipt; none while the product is not listed, since the order cannot be delivered.
    std::optional<Product> AsDelivered(const Ledger::Order& order) const;

    platform::StoreListener* listener = nullptr;
    /// What the start that is under way will list.
    ProductDefinitions requested;
    bool isStarting = false;
    std::vector<Product> products;
    std::string accountId;
    std::string profileId;
    /// Orders whose confirmation this run is set to lose.
    std::unordered_set<std::string> deafOrders;
};

}  // namespace ember::sandbox
