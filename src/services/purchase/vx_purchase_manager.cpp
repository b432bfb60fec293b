/*
 * Carries a purchase from the start of the store to a closed order. InitStorePurchase gives the
 * store the catalogue and the added products, and OnInitialized keeps the controller on which
 * buying, looking up and fetching depend. A buy goes from BuyProductByID through BeginPurchase to
 * the store, which answers through ProcessPurchase or OnPurchaseFailed, and TellGame passes the
 * outcome on. m_PurchaseInProgress holds back a second buy while one is running. A paid order
 * stays pending until the game reports through ConfirmPurchases that it has stored it, either
 * during the hand-over or later.
 */
#include "services/purchase/vx_purchase_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.h"
#include "platform/device/device.h"
#include "services/account/vx_account_manager.h"
#include "services/core/vx_debugger.h"
#include "services/core/vx_sdk_manager.h"
#include "services/core/vx_tools.h"
#include "services/purchase/receipt.h"
#include "services/purchase/vx_purchase_products.h"
#include "services_ads/analytics/vx_analytics_manager.h"
#include "services_ads/analytics/vx_inner_static_sting.h"

namespace ember {
namespace {

using namespace platform;

std::string Describe(const Product& product) {
    return fmt::format("{}|{}|{}|{}", product.title, product.localizedPriceString, product.description,
                       product.isoCurrencyCode);
}

// An id that is stored but empty is replaced by a marker, so the store is not given an empty
// account id.
std::string ObfuscatedAccountId() {
    const std::string id = VxTools::GetPlayerPrefsString(VxAccountManager::staticSaveKey_UserID, "user_id_null");
    return id.empty() ? "user_id_IsNullOrEmpty" : id;
}

// OrderIDsOnRecord and ReadOrder both parse through here, so an order gets the same id on record
// as when it is handed over.
Receipt ReceiptOf(const Product& product) {
    return Receipt::Parse(product.receipt, App<Device>().Platform() == RuntimePlatform::Android);
}

/// The callback is copied, since the game may set another from inside it.
void TellGame(const std::string& orderId, const std::string& name, const std::string& productId, bool paid,
              const std::string& extra) {
    Invoke(VxSDKManager::PurchaseCallback(VxSDKManager::Instance().OnPurchaseDone), orderId, name, productId, paid,
           extra, false);
}

}  // namespace

void VxPurchaseManager::PreInitialize() {
    VxDebugger::LogDebug(fmt::format("[IAP] PreInitialize mServiceInit:{}", mServiceInit));
    // The flag is set only by OnSuccess, so a start that failed is tried again at the next call.
    if (!mServiceInit)
        InitializeServicesCore([this] { OnSuccess(); }, [this](const std::string& message) { OnError(message); });
    VxAnalyticsManager::Instance().mPurchaseInit = [] {
        VxSDKManager::Instance().LogEvent(VxInnerStaticSting::VX_PURCHASE_INIT);
    };
}

void VxPurchaseManager::InitializeServicesCore(Action onSuccess,
                                               const std::function<void(const std::string&)>& onError) {
    // Only a std::runtime_error thrown during the call itself becomes an onError; an exception of
    // another kind passes to the caller.
    try {
        App<Store>().StartServicesCore(Environment, std::move(onSuccess));
    } catch (const std::runtime_error& error) {
        onError(error.what());
    }
}

void VxPurchaseManager::OnSuccess() {
    mServiceInit = true;
    VxDebugger::LogDebug("[IAP] The services core has started.");
}

void VxPurchaseManager::OnError(const std::string& message) {
    VxDebugger::LogError("[IAP] The services core did not start: " + message);
}

void VxPurchaseManager::Initialize() {
    VxDebugger::LogDebug(fmt::format("[IAP] Initialize controller:{} extensions:{}", m_StoreController != nullptr,
                                     m_StoreExtensionProvider != nullptr));
    // OnInitialized sets both pointers together, so they are either both null or both set.
    if (!m_StoreController && !m_StoreExtensionProvider) InitStorePurchase();
}

void VxPurchaseManager::InitStorePurchase() {
    // Tested again here because FetchAdditionalProducts calls this method without going through
    // Initialize.
    if (IsInitialized()) return;
    // This is a copy, so appending and erasing below leave the shared catalogue as it is.
    ProductDefinitions products = VxPurchaseProducts::ProductDic();
    products.insert(products.end(), mInitProductDic.begin(), mInitProductDic.end());
    products.insert(products.end(), mAddProductsDic.begin(), mAddProductsDic.end());
    // Taken before the start, so that BeginPurchase can attach the account and profile ids to a
    // buy.
    googlePlayConfiguration = &App<Store>().Configuration();
    if (products.empty()) {
        VxDebugger::LogDebug("[IAP] There are no products, so the store will not start.");
        return;
    }
    // The added lists come from callers, so a definition without an id is dropped before the store
    // sees it.
    std::erase_if(products, [](const ProductDefinition& product) { return product.id.empty(); });
    // The store gets this object as its listener and answers through OnInitialized or
    // OnInitializeFailed, so IsInitialized may still be false when this returns.
    App<Store>().Start(*this, std::move(products));
}

void VxPurchaseManager::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
    // Both pointers are set before the signal is raised, so a listener can already look up prices
    // or start a buy from inside it.
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
    OnGetProductsInfo(controller.Products());
    for (const Product& product : controller.Products()) {
        VxDebugger::LogDebug(fmt::format("{}|{}|{}", Describe(product), product.id, EnumName(product.type)));
    }
}

void VxPurchaseManager::OnInitializeFailed(InitializationFailureReason reason) {
    OnInitializeFailed(reason, "");
}

void VxPurchaseManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    VxDebugger::LogDebug(fmt::format("[IAP] OnInitializeFailed reason:{} message:{}", EnumName(reason), message));
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            VxDebugger::LogDebug("Billing disabled! Ask the user if billing is disabled in device settings.");
            break;
        case InitializationFailureReason::NoProductsAvailable:
            VxDebugger::LogDebug(
                "No products available for purchase! Developer configuration error; check product metadata!");
            break;
        case InitializationFailureReason::AppNotKnown:
            VxDebugger::LogError("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
}

void VxPurchaseManager::AddProducts(const ProductDefinitions& products, const ResultCallback& result) {
    // Kept whether or not the store has started, so a later InitStorePurchase includes these
    // products. A new list replaces the former one.
    mInitProductDic = products;
    FetchAdditionalProducts(products, result);
}

void VxPurchaseManager::FetchAdditionalProducts(const std::optional<ProductDefinitions>& products,
                                                const ResultCallback& result) {
    if (!IsInitialized()) {
        // The list replaces the one that waited before: {a} followed by {b} leaves only {b}
        // waiting. No value leaves an empty list.
        mAddProductsDic = products.value_or(ProductDefinitions());
        VxDebugger::LogDebug("[IAP] The store has not started, and is being started now.");
        InitStorePurchase();
        return;
    }
    // One fetch runs at a time. A second call is answered at once with false, and the running
    // fetch goes on undisturbed.
    if (IsFetchingAdditionalProducts) {
        constexpr auto refusal = "Now fetching additional products，don't call repeatedly";
        VxDebugger::LogDebug(refusal);
        Invoke(result, false, refusal);
        return;
    }
    // Once the store has started, a call without a list does nothing, and result is not called.
    if (!products) return;

    // Both callbacks hold their own copy of result, since the store may answer after this method
    // has returned and the caller's reference is gone.
    const auto fetched = [this, result] {
        constexpr auto text = "Fetched successfully!";
        // Lowered before the signal and result, so that either of them may start the next fetch.
        IsFetchingAdditionalProducts = false;
        VxDebugger::LogDebug(text);
        OnGetProductsInfo(m_StoreController->Products());
        for (const Product& product : m_StoreController->Products()) VxDebugger::LogDebug(Describe(product));
        Invoke(result, true, text);
    };
    const auto failed = [this, result](InitializationFailureReason reason, const std::string& message) {
        const std::string text =
            fmt::format("Fetching failed for the specified reason: {}  msg: {}", EnumName(reason), message);
        // As on success, the flag falls first, so result may try the fetch again at once.
        IsFetchingAdditionalProducts = false;
        Invoke(result, false, text);
        VxDebugger::LogDebug(text);
    };
    // Raised before the call: if the store answered inside it, raising the flag afterwards would
    // leave it set and refuse every later fetch.
    IsFetchingAdditionalProducts = true;
    m_StoreController->FetchAdditionalProducts(*products, fetched, failed);
}

// Returns null before the store has started and for an unknown id. The pointer leads into the
// controller's own products, so take a copy to keep one, as BuyProductByID does.
const Product* VxPurchaseManager::GetProductInfoByID(std::string_view productId) const {
    if (!IsInitialized()) return nullptr;
    const std::span<const Product> products = m_StoreController->Products();
    const auto found = std::ranges::find(products, productId, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

std::string VxPurchaseManager::GetPriceByID(std::string_view productId) const {
    const Product* product = GetProductInfoByID(productId);
    // An unknown product and a store that has not started both give an empty price.
    return product ? product->localizedPriceString : "";
}

bool VxPurchaseManager::IsPurchased(std::string_view productId) const {
    const Product* product = GetProductInfoByID(productId);
    return product && product->HasReceipt();
}

std::optional<std::vector<std::string>> VxPurchaseManager::OrderIDsOnRecord() const {
    // No value means that the orders are not known yet, while an empty list means that the store
    // has none on record. A caller must not treat the first as the second.
    if (!IsInitialized()) return std::nullopt;
    std::vector<std::string> ids;
    for (const Product& purchase : m_StoreController->PurchasesOnRecord()) {
        ids.push_back(ReceiptOf(purchase).OrderOf(purchase));
    }
    return ids;
}

void VxPurchaseManager::BuyProductByID(const std::string& productId, const std::string& productName,
                                       const std::string& gameExtraParam) {
    Log::Info(fmt::format("{} BUY {} {}", productId, productName, gameExtraParam));
    // Set before any check, because Refuse and the analytics calls read the name and the extra
    // from these members.
    mProductName = productName;
    mGameExtraParam = gameExtraParam;
    const Product* known = GetProductInfoByID(productId);
    // An unknown id becomes a default Product, which must read as not available to purchase for
    // the buy to end in Refuse. The copy also stays valid if a listener of OnPurchaseBegin changes
    // the store's list.
    const Product product = known ? *known : Product();
    // Sent before the checks, so refused buys are counted too. The IAP_Button_Click event in
    // BeginPurchase counts only those passed to the store.
    VxAnalyticsManager::Instance().IAPBtnClick("IAP_Button_Click_Game", productName, productId, product.isoCurrencyCode,
                                               product.localizedPrice, mGameExtraParam);

    // This comes first because BeginPurchase uses m_StoreController without a null check.
    if (!IsInitialized()) {
        Refuse(productId, "BuyProductID FAIL. IAP Not initialized or Not add product.");
    } else if (m_PurchaseInProgress) {
        VxDebugger::LogDebug("The payment is in progress, please do not initiate the payment repeatedly.");
    } else if (product.availableToPurchase) {
        BeginPurchase(product);
    } else {
        Refuse(productId,
               "BuyProductID FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
}

void VxPurchaseManager::BeginPurchase(const Product& product) {
    OnPurchaseBegin();
    // Raised before InitiatePurchase, so that an outcome reported from inside that call lowers it
    // for good.
    m_PurchaseInProgress = true;
    if (googlePlayConfiguration) {
        // Both ids must be set before InitiatePurchase to travel with this buy. The profile id
        // carries the game's extra, which ReadOrder prefers when the receipt gives it back.
        googlePlayConfiguration->SetObfuscatedAccountId(ObfuscatedAccountId());
        googlePlayConfiguration->SetObfuscatedProfileId(mGameExtraParam);
    }
    m_StoreController->InitiatePurchase(product);
    VxAnalyticsManager::Instance().IAPBtnClick("IAP_Button_Click", mProductName, product.id, product.isoCurrencyCode,
                                               product.localizedPrice, mGameExtraParam);
}

// For buys that never reach the store. Currency and price go out empty, since the product may be
// unknown, and m_PurchaseInProgress is left alone, as no buy was begun.
void VxPurchaseManager::Refuse(const std::string& productId, std::string_view reason) {
    TellFailure(productId);
    VxAnalyticsManager::Instance().IAPFail(mProductName, productId, "", "", "", mGameExtraParam, reason);
    VxDebugger::LogDebug(reason);
}

// The empty order id goes with paid being false: a failed buy has no order to confirm.
void VxPurchaseManager::TellFailure(const std::string& productId) const {
    TellGame("", mProductName, productId, false, mGameExtraParam);
}

void VxPurchaseManager::DoConfirmPendingPurchaseByID(std::string_view productId) {
    const Product* product = GetProductInfoByID(productId);
    if (!product || !product->availableToPurchase || !m_PurchaseInProgress) return;
    m_StoreController->ConfirmPendingPurchase(*product);
    m_PurchaseInProgress = false;
}

// Hands a paid order to the game and answers whether the store may close it. If the game confirms
// order A1 inside the callback, the answer is Complete. If it does not, A1 is kept in
// mUnconfirmedOrders and the answer is Pending, until ConfirmPurchases names A1. The store may
// also call this for an order of an earlier run, with no buy before it.
PurchaseProcessingResult VxPurchaseManager::ProcessPurchase(const Product& product) {
    // Lowered before the game is told, so the game can begin another buy from inside its callback.
    m_PurchaseInProgress = false;
    VxDebugger::LogDebug("[IAP] ProcessPurchase " + product.id);
    const DataConfig order = ReadOrder(product);
    const std::string orderId = order["order_id"];
    const std::string extra = order["mGameExtraParam"];

    VxAnalyticsManager& analytics = VxAnalyticsManager::Instance();
    analytics.IAPClientFinish(mProductName, product.id, orderId, order["currency"], order["price"], mGameExtraParam,
                              order["product_type"]);
    // Both members must be set before TellGame, since ConfirmPurchases may run inside it and
    // compares against them.
    mHandedOverOrder = orderId;
    mIsHandedOverOrderStored = false;
    TellGame(orderId, order["iap_name"], product.id, true, extra);
    // From here on, a confirmation of this order has to find it in mUnconfirmedOrders.
    mHandedOverOrder.clear();
    // Uses the values read before the hand-over, because a buy begun inside the callback would
    // have changed mProductName and mGameExtraParam.
    analytics.IAPSuccess(order["iap_name"], order["product_id"], orderId, order["currency"], order["price"], extra,
                         order["product_type"], App<Store>().Environment());
    // A store that closes an order that the game could not store, as on a full disk, leaves it nowhere.
    if (!mIsHandedOverOrderStored) {
        // An order that comes again replaces its earlier entry, so one id keeps one product, the
        // latest.
        mUnconfirmedOrders.insert_or_assign(orderId, product);
        return PurchaseProcessingResult::Pending;
    }
    // An order left pending earlier in the run, handed over again, closes now and is pending no longer.
    mUnconfirmedOrders.erase(orderId);
    return PurchaseProcessingResult::Complete;
}

void VxPurchaseManager::ConfirmPurchases(std::span<const std::string> orderIds) {
    std::vector<Product> confirmed;
    for (const std::string& orderId : orderIds) {
        // The order being handed over is only marked here; ProcessPurchase closes it by returning
        // Complete. The test for empty keeps a blank id in the list from matching when no
        // hand-over is running.
        if (!mHandedOverOrder.empty() && orderId == mHandedOverOrder) {
            mIsHandedOverOrderStored = true;
            continue;
        }
        const auto unconfirmed = mUnconfirmedOrders.find(orderId);
        // An id that is unknown or already closed is skipped, and a repeated id is confirmed once,
        // as its entry is gone the second time. Without a controller the entry stays for a later
        // call.
        if (unconfirmed == mUnconfirmedOrders.end() || !m_StoreController) continue;
        // The product is moved out before the erase, which destroys the entry that held it.
        confirmed.push_back(std::move(unconfirmed->second));
        mUnconfirmedOrders.erase(unconfirmed);
    }
    if (!confirmed.empty()) m_StoreController->ConfirmPendingPurchases(confirmed);
}

// Gathers the order's values once, so the game and the analytics get the same ones. DataConfig
// dereferences what it finds without a check, so each key that ProcessPurchase reads must be in
// this list.
DataConfig VxPurchaseManager::ReadOrder(const Product& product) const {
    const Receipt receipt = ReceiptOf(product);
    const std::string orderId = receipt.OrderOf(product);
    if (!receipt.isWhole)
        Log::Warning(fmt::format("The receipt for {} is incomplete; it is delivered all the same", product.id));
    VxDebugger::LogDebug("[IAP] Store:" + receipt.store);
    VxDebugger::LogDebug(fmt::format("ClientIAPSuccess productId : {} orderId : {} price : {} currency : {}",
                                     product.id, orderId, product.localizedPriceString, product.isoCurrencyCode));
    // mGameExtraParam is empty until the first buy of a run, so an order from an earlier run
    // depends on the receipt's profile id for its extra.
    return {{{"price", product.localizedPrice},
             {"product_id", product.id},
             {"iap_name", mProductName},
             {"purchase_token", receipt.purchaseToken},
             {"order_id", orderId},
             {"currency", product.isoCurrencyCode},
             {"payment_method", "googleplay"},
             {"product_type", EnumName(product.type)},
             {"mGameExtraParam", receipt.profileId.empty() ? mGameExtraParam : receipt.profileId}}};
}

void VxPurchaseManager::OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) {
    VxDebugger::LogError(fmt::format("[IAP] OnPurchaseFailed transactionID:{} productId:{} message:{}",
                                     product.transactionID, description.productId, description.message));
    // The analytics get the id that the store reported, while the game is told the product's own
    // id.
    Fail(product, description.productId, product.localizedPrice,
         fmt::format("Purchase failed callback reason:{}msg:{}", EnumName(description.reason), description.message));
}

void VxPurchaseManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    Fail(product, product.id, product.localizedPriceString, fmt::format("Purchase fail,reason：{}", EnumName(reason)));
}

// Shared end of both OnPurchaseFailed overloads, which differ in the id, the price and the reason
// that they report.
void VxPurchaseManager::Fail(const Product& product, std::string_view reportedId, std::string_view reportedPrice,
                             std::string_view reason) {
    // Lowered first, so the game may retry from inside the callback.
    m_PurchaseInProgress = false;
    TellFailure(product.id);
    VxDebugger::LogDebug(fmt::format("[IAP] Failed productId:{} transactionID:{} price:{} currency:{}", product.id,
                                     product.transactionID, product.localizedPriceString, product.isoCurrencyCode));
    VxAnalyticsManager::Instance().IAPFail(mProductName, reportedId, "", product.isoCurrencyCode, reportedPrice,
                                           mGameExtraParam, reason);
}

void VxPurchaseManager::OnDeferred(const Product& product) {
    VxDebugger::LogDebug("Purchase deferred: " + product.id + " , maybe slow internet.");
    TellFailure(product.id);
}

void VxPurchaseManager::RestorePurchases() {
    const RuntimePlatform running = App<Device>().Platform();
    if (!IsInitialized()) {
        // Answers the game even though nothing was started, so a caller waiting for the result is
        // not left hanging.
        Invoke(VxSDKManager::Instance().OnRestoreDone, false);
        VxDebugger::LogDebug("RestorePurchases FAIL. Not initialized.");
    } else if (running == RuntimePlatform::IPhonePlayer || running == RuntimePlatform::OSXPlayer) {
        VxDebugger::LogDebug("RestorePurchases started ...");
        mIsRestoring = true;
        m_StoreExtensionProvider->RestoreTransactions([this](bool result, const std::string& message) {
            // Lowered before the game is told, so IsRestoring is already false inside
            // OnRestoreDone.
            mIsRestoring = false;
            Invoke(VxSDKManager::Instance().OnRestoreDone, result);
            VxDebugger::LogDebug(fmt::format(
                "RestorePurchases continuing: {} {}   If no further messages, no purchases available to restore.",
                result, message));
        });
    } else {
        VxDebugger::LogDebug(
            fmt::format("RestorePurchases FAIL. Not supported on this platform. Current = {}", EnumName(running)));
    }
}

void VxPurchaseManager::OnTransactionsRestored(bool success) {
    VxDebugger::LogDebug(fmt::format("Transactions restored : {}", success));
}

}  // namespace ember
