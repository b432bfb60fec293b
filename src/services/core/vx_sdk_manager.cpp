/*
 * Passes the game's calls on to the managers for purchases, accounts, word checks and the native
 * layer. Creating the facade records the run's times and loads the configuration, so both have
 * been attempted before `InitializeSdk` can run. `InitializeSdk` then starts the managers in a
 * fixed order. The facade's own state is small: whether that start has finished, the login type of
 * the last simple bind, and the game's callbacks.
 */
#include "services/core/vx_sdk_manager.h"

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/graphics/window/desktop.h"
#include "services/account/vx_account_manager.h"
#include "services/config/vx_load_config.h"
#include "services/config/vx_static_params.h"
#include "services/core/vx_time_tools.h"
#include "services/core/vx_tools.h"
#include "services/debug/vx_debug_menu.h"
#include "services/native/vx_native_callback.h"
#include "services/native/vx_native_interface.h"
#include "services/purchase/vx_purchase_manager.h"
#include "services_ads/ads/vx_ads_manager.h"
#include "services_ads/analytics/vx_analytics_manager.h"

namespace ember {

void VxSDKManager::OnInstanceCreate() {
    // The clock counts in 64 bits and the preference holds an int. The saturating sum narrows the
    // value by stopping at the int limit, where a plain cast could wrap to a negative time.
    const int now = SaturatingAdd(0, VxTimeTools::GetCurrentTimestamp());
    // Tests for the key and not for a value, so the first run's time survives each later start.
    // The open time below is overwritten every time.
    if (!VxTools::HasKey(VxTools::installTimeKey)) VxTools::SavePlayerPrefsInt(VxTools::installTimeKey, now);
    VxTools::SavePlayerPrefsInt(VxTools::openTimeKey, now);
    VxDebugMenu::Instance().InitDebugMenu();
    try {
        // Comes after the times are saved and the debug menu is set up, so a failed load costs
        // neither. Only exceptions derived from `std::exception` are caught here.
        VxLoadConfig::LoadSDKConfig(VxNativeInterface::Instance().GetBundleId());
    } catch (const std::exception& error) {
        // The package goes on with what was loaded so far.
        Log::Error(std::string("The services configuration was not loaded: ") + error.what());
    }
}

void VxSDKManager::InitializeSdk(const Action& initCallback) {
    App<MainThreadQueue>().Post([] {});
    // A repeated call returns here without running its `initCallback`, so a caller must not wait
    // for that callback after the first successful start.
    if (isInit) return;
    // Purchases start in two steps around the others: this one comes before ads and analytics, and
    // `Initialize` runs once both have been started.
    VxPurchaseManager::Instance().PreInitialize();
    VxAdsManager::Instance().InitializeSdk();
    VxAnalyticsManager::Instance().InitializeSdk();
    VxPurchaseManager::Instance().Initialize();
    // Set only after all four calls have returned, so an exception in one of them lets a later
    // call try again from the top. It is set before the callback, so a callback that calls
    // `InitializeSdk` again returns at once instead of recursing.
    isInit = true;
    Invoke(initCallback);
}

void VxSDKManager::BuyProductByID(const std::string& productId, const std::string& enProductName,
                                  const std::string& gameExtraParam) {
    // The mask goes up before the purchase begins, so an outcome that is reported during the next
    // call already finds it there to close.
    Invoke(ShowPurchaseMask);
    VxPurchaseManager::Instance().BuyProductByID(productId, enProductName, gameExtraParam);
}

// Adds a listener, unlike `SetOnPurchaseDone`, which replaces the one callback it holds.
void VxSDKManager::OnGetProductsInfo(Ref<Object> owner, std::function<void(std::span<const Product>)> action) {
    VxPurchaseManager::Instance().OnGetProductsInfo.Add(owner, std::move(action));
}

const Product* VxSDKManager::GetProductInfoByID(Text productId) {
    return VxPurchaseManager::Instance().GetProductInfoByID(productId);
}
std::string VxSDKManager::GetPriceByID(Text productId) {
    return VxPurchaseManager::Instance().GetPriceByID(productId);
}
// An empty optional is not the same as an empty list: the first means that the store cannot tell
// yet, the second that no order is on record. Treat them apart before dropping any stored order
// id.
std::optional<std::vector<std::string>> VxSDKManager::GetOrderIDsOnRecord() {
    return VxPurchaseManager::Instance().OrderIDsOnRecord();
}

void VxSDKManager::ConfirmPurchases(std::span<const std::string> orderIDs) {
    VxPurchaseManager::Instance().ConfirmPurchases(orderIDs);
}
void VxSDKManager::AddProducts(const ProductDefinitions& products) {
    VxPurchaseManager::Instance().AddProducts(products);
}
void VxSDKManager::RestorePurchases() {
    VxPurchaseManager::Instance().RestorePurchases();
}

// The event is sent even if the product is unknown, for example before the store has started. It
// then carries the currency and price of a default `Product`.
void VxSDKManager::LogIAPBtnShow(Text productName, Text productId) {
    const Product* known = GetProductInfoByID(productId);
    const Product product = known ? *known : Product();
    VxAnalyticsManager::Instance().IAPBtnShow(productName, productId, product.isoCurrencyCode,
                                              product.localizedPriceString);
}

const UserInfo* VxSDKManager::GetCurrAccountInfo() {
    return VxAccountManager::Instance().GetCurrUserInfo();
}
std::vector<VxLoginType> VxSDKManager::AvailableLoginChannelList() {
    return VxAccountManager::Instance().AvailableLoginChannelList();
}
void VxSDKManager::Login(VxLoginType loginType, LoginCallback loginResultCallback) {
    VxAccountManager::Instance().Login(loginType, std::move(loginResultCallback));
}
void VxSDKManager::AutoLogin(LoginCallback loginResultCallback) {
    VxAccountManager::Instance().AutoLogin(std::move(loginResultCallback));
}
bool VxSDKManager::IsCanAutoLogin() {
    return VxAccountManager::Instance().IsCanAutoLogin();
}
VxLoginType VxSDKManager::GetAccountType() {
    return VxAccountManager::Instance().GetAccountType();
}
void VxSDKManager::Logout(const Action& logoutCallback) {
    VxAccountManager::Instance().Logout(logoutCallback);
}
void VxSDKManager::DeleteAccount(DeleteCallback deleteAccountCallback) {
    VxAccountManager::Instance().DeleteAccount(std::move(deleteAccountCallback));
}

// Remembers the type before the attempt, so that `ForceBindAccount` needs only the user id once a
// conflict has been reported.
void VxSDKManager::BindAccount(VxLoginType type, BindCallback bindAccountCallback) {
    bindLoginType = type;
    BindAccount(type, VxBindType::NO_FORCE, "", std::move(bindAccountCallback));
}

// Repeats the bind with the remembered type and `FORCE`. Without an earlier two-argument
// `BindAccount`, the type is still the initial `LOGIN_BY_GUESTER`.
void VxSDKManager::ForceBindAccount(const std::string& userId, BindCallback bindAccountCallback) {
    BindAccount(bindLoginType, VxBindType::FORCE, userId, std::move(bindAccountCallback));
}

// Leaves `bindLoginType` alone, so a bind made directly through this overload does not change what
// `ForceBindAccount` will use.
void VxSDKManager::BindAccount(VxLoginType type, VxBindType isForce, const std::string& userId,
                               BindCallback bindAccountCallback) {
    VxAccountManager::Instance().BindAccount(type, isForce, userId, std::move(bindAccountCallback));
}

void VxSDKManager::OpenAccountMenu(VxLoginType loginType, AccountMenuCallback closeCallback) {
    // Stored before the menu opens, so that even an immediate close finds it. There is a single
    // slot, so opening the menu again replaces the earlier callback.
    App<VxNativeCallback>().mAccountMenuCloseCallback = std::move(closeCallback);
    // The user info is a null pointer until a login has succeeded, and it is passed on as it is.
    VxNativeInterface::Instance().OpenAccountMenu(loginType, VxAccountManager::Instance().GetCurrUserInfo());
}

void VxSDKManager::CheckSensitiveWords(const std::string& text, VxSensitive::SensitiveType type,
                                       VxSensitive::Callback action, VxSensitive::SensitiveAppType appType) {
    VxSensitive::Instance().CheckSensitiveWords(text, type, std::move(action), appType);
}

void VxSDKManager::OpenPrivacy() {
    const std::string& url = App<VxStaticParams>().PrivacyUrl;
    if (!url.empty()) App<Desktop>().OpenUrl(url);
}

void VxSDKManager::Review() {
    VxNativeInterface::Instance().NativeReview();
}
void VxSDKManager::ShowToast(const std::string& message) {
    VxNativeInterface::Instance().ShowToast(message);
}
void VxSDKManager::ShowRewardLoadingView(int seconds) {
    VxNativeInterface::Instance().ShowLoadingView(seconds);
}
void VxSDKManager::HideRewardLoadingView() {
    VxNativeInterface::Instance().HideLoadingView();
}
void VxSDKManager::Shake(int shakeType, float intensity) {
    VxNativeInterface::Instance().Shake(shakeType, intensity);
}

}  // namespace ember
