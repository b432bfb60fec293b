#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/product.h"
#include "services/account/account_types.h"
#include "services/core/vx_singleton.h"
#include "services/server/vx_sensitive.h"
#include "services_ads/ads/ad_types.h"
#include "services_ads/analytics/analytics_types.h"

namespace ember {

namespace platform {
enum class BannerPosition;
}
class View;

/// The package's facade: all that the game needs for purchases, accounts, ads, analytics and the native layer.
class VxSDKManager : public VxSingleton<VxSDKManager> {
public:
    using Text = std::string_view;
    using BoolCallback = std::function<void(bool)>;
    using PurchaseCallback =
        std::function<void(const std::string& orderID, const std::string& productName, const std::string& productID,
                           bool purchaseResult, const std::string& gameExtra, bool orderAlreadyExists)>;
    using UserSourceCallback = std::function<void(bool organic, const std::string& network)>;

    // How the package calls the game back. Any of them may be left empty.

    std::function<void(const std::string&)> OnNotificationTokenReceived;
    std::function<void(const std::map<std::string, std::string>&)> OnNotificationOnMessageReceived;
    /// Told every outcome. A paid order stays open in the store until the game calls `ConfirmPurchases` for it, which
    /// it does once it has stored the order. One that was left open, by a full disk or a crash, comes again at the next
    /// start with the same order id.
    PurchaseCallback OnPurchaseDone;
    BoolCallback OnRestoreDone;
    /// Told false before a full-screen ad and true after it.
    BoolCallback SetGameFocusListener;
    BoolCallback SetFirebaseFetchDataAsyncSuccess;
    UserSourceCallback OnUserSourceListenerCallback;
    /// Run first by `BuyProductByID`; set by the game, since the package knows nothing of its panels. The game closes
    /// its mask when it hears the outcome.
    Action ShowPurchaseMask;

    /// Starts purchases, ads and analytics. A later call does nothing.
    void InitializeSdk(const Action& initCallback = {});
    void SetUserSourceListenerCallback(UserSourceCallback action) { OnUserSourceListenerCallback = std::move(action); }
    void SetOnPurchaseDone(PurchaseCallback action) { OnPurchaseDone = std::move(action); }
    void SetRestoreDone(BoolCallback action) { OnRestoreDone = std::move(action); }

    // Purchases.

    void BuyProductByID(const std::string& productId, const std::string& enProductName,
                        const std::string& gameExtraParam);
    /// `action` is told of all the store's products whenever they have been fetched, for as long as `owner` lives.
    void OnGetProductsInfo(Ref<Object> owner, std::function<void(std::span<const Product>)> action);
    /// Null before the store has started, and for an unknown id.
    const Product* GetProductInfoByID(Text productId);
    std::string GetPriceByID(Text productId);
    /// The ids of the orders that the store may report again, as `OnPurchaseDone` is told them; none before the store
    /// has started.
    std::optional<std::vector<std::string>> GetOrderIDsOnRecord();
    /// The game has stored these orders, as `OnPurchaseDone` was told them, so the store may close them.
    void ConfirmPurchases(std::span<const std::string> orderIDs);
    void AddProducts(const ProductDefinitions& products);
    void RestorePurchases();
    void LogIAPBtnShow(Text productName, Text productId);

    // The account.

    /// Null until a login has succeeded.
    const UserInfo* GetCurrAccountInfo();
    std::vector<VxLoginType> AvailableLoginChannelList();
    void Login(VxLoginType loginType, LoginCallback loginResultCallback);
    void AutoLogin(LoginCallback loginResultCallback = {});
    bool IsCanAutoLogin();
    VxLoginType GetAccountType();
    void Logout(const Action& logoutCallback = {});
    void DeleteAccount(DeleteCallback deleteAccountCallback);
    void BindAccount(VxLoginType type, BindCallback bindAccountCallback);
    /// Settles a conflict of the last bind in favour of `userId`.
    void ForceBindAccount(const std::string& userId, BindCallback bindAccountCallback);
    void BindAccount(VxLoginType type, VxBindType isForce, const std::string& userId, BindCallback bindAccountCallback);
    void OpenAccountMenu(VxLoginType loginType, AccountMenuCallback closeCallback);
    void CheckSensitiveWords(const std::string& text, VxSensitive::SensitiveType type, VxSensitive::Callback action,
                             VxSensitive::SensitiveAppType appType = VxSensitive::SensitiveAppType::app);

    // The native layer.

    void OpenPrivacy();
    void Review();
    void ShowToast(const std::string& message);
    void ShowRewardLoadingView(int seconds);
    void HideRewardLoadingView();
    void Shake(int shakeType, float intensity = 1);

    // Ads.

    void ShowRewardedAd(VxRVPositionName position, BoolCallback rewardCallback, Action showFailedCallback = {},
                        bool useSDKToast = true, std::string toastContent = {});
    void ShowRewardedAd(std::string position, BoolCallback rewardCallback, Action showFailedCallback = {},
                        bool useSDKToast = true, std::string toastContent = {});
    void ShowInterstitial(VxIVPositionName position, VxIVADType type, Action closeCallback = {});
    void ShowInterstitial(std::string position, VxIVADType type, Action closeCallback = {});
    bool IsInterstitialReady();
    bool IsRewardedAdReady();
    /// A rewarded ad is showing or has just closed, and its callback is still to come.
    bool IsRewardPending();
    bool IsNativeAdReady();
    void ShowBanner(platform::BannerPosition position);
    void HideBanner();
    void ShowNative(const Node& area, const View& camera, const std::string& position);
    void RemoveNative();

    // Analytics and remote configuration.

    void LogEvent(Text name, TrackEventPlatform routing = TrackEventPlatform::All);
    void LogEvent(Text name, Text key, EventValue value, TrackEventPlatform routing = TrackEventPlatform::All);
    void LogEvent(Text name, Text key1, EventValue value1, Text key2, EventValue value2,
                  TrackEventPlatform routing = TrackEventPlatform::All);
    void LogEvent(Text name, const EventParams& params, TrackEventPlatform routing = TrackEventPlatform::All);
    void LevelEnter(int level, const EventParams& extraInfos = {});
    void LevelEnter(Text level, const EventParams& extraInfos = {});
    void LevelEnd(int level, StageResult result, const EventParams& extraInfos = {});
    void LevelEnd(Text level, StageResult result, const EventParams& extraInfos = {});
    void LogRewardBtnShow(VxRVPositionName position);
    void SetSuperProperties(const EventParams& properties);
    void SetUserProperties(const EventParams& properties, bool userSetOnce = false);
    void SetLogEnable(bool enable);
    std::string GetRemoteConfigStr(Text key, Text defaultValue);
    int GetRemoteConfigInt(Text key, int defaultValue);
    bool GetRemoteConfigBool(Text key, bool defaultValue);

private:
    void OnInstanceCreate() override;

    bool isInit = false;
    VxLoginType bindLoginType = VxLoginType::LOGIN_BY_GUESTER;
};

}  // namespace ember
