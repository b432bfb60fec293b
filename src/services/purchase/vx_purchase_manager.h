#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "platform/analytics/event_params.h"
#include "platform/store/store.h"
#include "services/core/vx_singleton.h"

namespace ember {

/// The record of a completed order.
struct DataConfig {
    EventParams msg;

    std::string operator[](std::string_view key) const { return msg.Find(key)->Text(); }
};

struct SubscriptionInfo {
    std::string productId;
};

/// Sells the catalogue through the store, and tells the game each outcome through `VxSDKManager::OnPurchaseDone`.
class VxPurchaseManager : public VxSingleton<VxPurchaseManager>, public platform::StoreListener {
public:
    using ResultCallback = std::function<void(bool, const std::string&)>;

    static constexpr auto Environment = "production";

    /// Raised with all the store's products when it has started, and when more have been fetched.
    Signal<std::span<const Product>> OnGetProductsInfo;
    Signal<> OnPurchaseBegin;

    void PreInitialize();
    void InitializeServicesCore(Action onSuccess, const std::function<void(const std::string&)>& onError);
    void OnSuccess();
    void OnError(const std::string& message);
    void Initialize();
    void InitStorePurchase();
    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

    void AddProducts(const ProductDefinitions& products, const ResultCallback& result = {});
    /// Before the store has started, the products join its start and `result` is not called.
    void FetchAdditionalProducts(const std::optional<ProductDefinitions>& products, const ResultCallback& result = {});

    /// A buy during another is refused in silence; every other gets exactly one outcome.
    void BuyProductByID(const std::string& productId, const std::string& productName,
                        const std::string& gameExtraParam);
    void DoConfirmPendingPurchaseByID(std::string_view productId);
    const Product* GetProductInfoByID(std::string_view productId) const;
    std::string GetPriceByID(std::string_view productId) const;
    bool IsPurchased(std::string_view productId) const;
    /// The ids of the orders that the store may deliver again, as the game is told them; none before the store has
    /// started.
    std::optional<std::vector<std::string>> OrderIDsOnRecord() const;
    /// Lets the store close orders that the game has stored, together. Until then each stays open, and comes again at
    /// the next start. Called during an order's hand-over, it closes that order as soon as the hand-over returns.
    void ConfirmPurchases(std::span<const std::string> orderIds);
    const std::optional<SubscriptionInfo>& GetSubscriptionInfo() const { return mSubsInfo; }

    /// Only Apple's store restores.
    void RestorePurchases();
    bool IsRestoring() const { return mIsRestoring; }
    void OnTransactionsRestored(bool success);
    void OnDeferred(const Product& product);

    void OnPurchaseFailed(const Product& product, const platform::PurchaseFailureDescription& description) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override;
    platform::PurchaseProcessingResult ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, platform::PurchaseFailureReason reason) override;
    void OnInitialized(platform::StoreController& controller, platform::StoreExtensions& extensions) override;

private:
    void BeginPurchase(const Product& product);
    void Refuse(const std::string& productId, std::string_view reason);
    void Fail(const Product& product, std::string_view reportedId, std::string_view reportedPrice,
              std::string_view reason);
    void TellFailure(const std::string& productId) const;
    DataConfig ReadOrder(const Product& product) const;

    platform::StoreController* m_StoreController = nullptr;
    platform::StoreExtensions* m_StoreExtensionProvider = nullptr;
    platform::StoreConfiguration* googlePlayConfiguration = nullptr;
    /// These two are of the last buy, whichever product the store then reports on.
    std::string mProductName;
    std::string mGameExtraParam;
    ProductDefinitions mInitProductDic;
    ProductDefinitions mAddProductsDic;
    std::optional<SubscriptionInfo> mSubsInfo;
    /// The order being handed over, and whether the game has stored it yet.
    std::string mHandedOverOrder;
    bool mIsHandedOverOrderStored = false;
    /// Handed over, but not yet stored by the game, by order id.
    std::unordered_map<std::string, Product> mUnconfirmedOrders;
    bool mIsRestoring = false;
    bool m_PurchaseInProgress = false;
    bool IsFetchingAdditionalProducts = false;
    bool mServiceInit = false;
};

}  // namespace ember
