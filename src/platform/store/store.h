#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "platform/store/product.h"

namespace ember::platform {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

/// `Complete` closes the transaction. Until it is closed, the store delivers it again at every start.
enum class PurchaseProcessingResult { Complete, Pending };

/// Marks the next purchase. The profile id comes back in its receipt.
class StoreConfiguration {
public:
    virtual ~StoreConfiguration() = default;

    virtual void SetObfuscatedAccountId(std::string id) = 0;
    virtual void SetObfuscatedProfileId(std::string id) = 0;
};

/// A store that has started.
class StoreController {
public:
    using FetchFailed = std::function<void(InitializationFailureReason, const std::string& message)>;

    virtual ~StoreController() = default;

    /// Valid until more products have been fetched.
    virtual std::span<const Product> Products() const = 0;
    /// Every purchase that the store may still deliver again, as it would deliver it: those that it has not heard
    /// confirmed, and the last of each product that stays owned.
    virtual std::vector<Product> PurchasesOnRecord() const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    /// A store that can write many confirmations together does so here.
    virtual void ConfirmPendingPurchases(std::span<const Product> products) {
        for (const Product& product : products) ConfirmPendingPurchase(product);
    }
    virtual void FetchAdditionalProducts(ProductDefinitions products, Action fetched, FetchFailed failed) = 0;
};

/// What only some stores can do.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;

    virtual void RestoreTransactions(std::function<void(bool result, const std::string& message)> done) = 0;
};

/// Hears from the store, on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
};

/// The phone's in-app purchase service.
class Store {
public:
    virtual ~Store() = default;

    /// `done` runs on the main thread when the start has ended, well or not. Throws when it cannot even begin.
    virtual void StartServicesCore(std::string_view environment, Action done) = 0;
    virtual StoreConfiguration& Configuration() = 0;
    /// `listener` must last for the rest of the run. A call made while the store is starting replaces the products.
    virtual void Start(StoreListener& listener, ProductDefinitions products) = 0;
    /// "sandbox" where no money is charged.
    virtual std::string Environment() const = 0;
};

}  // namespace ember::platform
