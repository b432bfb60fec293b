// The hub's ready-made reports of levels, reward buttons and purchases, and its forwards to attribution.

#include <cmath>

#include "engine/core/strings.h"
#include "platform/analytics/social_sdk.h"
#include "services_ads/attribution/vx_adjust_manager.h"
#include "services_ads/json_values.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;

namespace {

using Text = VxAnalyticsManager::Text;

// Stands in when attribution's threshold text is not an integer.
constexpr int defaultRewardedThreshold = 2;
constexpr const char* paymentType = "GooglePlay";
// Key of the saved running total. Under another key the total of an existing install would start
// again from 0.
constexpr const char* totalPriceKey = "PURCHASE_PRICE";

/// 0 for anything but a bare number, such as "$8.99".
float ParsePrice(Text price) {
    const float value = ParseNumber<float>(Trim(price)).value_or(0);
    // Infinity and NaN also count as 0. Once added to the saved total, either would stay in it for
    // good.
    return std::isfinite(value) ? value : 0;
}

EventParams ProductParams(Text productName, Text productID, Text currency, Text price) {
    return {{Names::VX_IAP, productName},
            {Names::VX_ID, productID},
            {Names::VX_Currency, currency},
            {Names::VX_Price, ParsePrice(price)}};
}

// `is_first` is read from a saved flag that AddToTotals sets, so the parameters of an order must
// be built before its price is added.
EventParams OrderParams(EventParams product, Text orderID, Text gameExtra, Text productType) {
    product.SetAll({{Names::VX_order_id, orderID},
                    {"is_first", VxTools::GetPlayerPrefsInt(Names::VX_First_Purchase, 0) == 0},
                    {"payment_type", paymentType},
                    {"payment_num", gameExtra},
                    {"product_type", productType}});
    return product;
}

// Adds to totals that outlast the run: 10 saved and a price of 5 give 15. A price that was read as
// 0 leaves the sum alone but still goes through the count and sets the first-purchase flag.
void AddToTotals(float price) {
    const float total = VxTools::GetPlayerPrefsFloat(totalPriceKey, 0) + price;
    VxTools::SavePlayerPrefsFloat(totalPriceKey, total);
    const int count = AddToCount(payTimesKey);
    Analytics().SetUserProperties({{"total_pay_amount", total}, {"total_pay_times", count}});
    VxTools::SavePlayerPrefsInt(Names::VX_First_Purchase, 1);
    Analytics().SetSuperProperties({{"pay_times", count}});
}

// Starts attribution before sending to it, because the other start, in OnActivated, comes only
// after a successful remote fetch. The parameters are taken by value, so adding the level leaves
// the caller's own set unchanged.
void ReportLevel(Text eventName, VxAdjustEvent attributionEvent, Text level, EventParams params) {
    Analytics().InitAdjust();
    Analytics().ADJTrackEvent("", attributionEvent);
    params.Set("Level", level);
    Analytics().TrackEvent(eventName, params);
}

}  // namespace

void VxAnalyticsManager::InitAdjust() {
    VxAdjustManager::Instance().InitAdjust();
}

void VxAnalyticsManager::ADJTrackEvent(Text token, VxAdjustEvent event) {
    VxAdjustManager::Instance().ADJTrackEvent(token, event);
}

// The count must equal the threshold, not just pass it. With a threshold of "3", counts 1 and 2 do
// nothing and 3 sends the event; a caller that jumps from 2 to 4 sends none. The saved "1" then
// stops later calls, in later runs too.
void VxAnalyticsManager::ADJRVShowTimeEvent(int showCount) {
    if (VxTools::GetPlayerPrefsString(Names::VX_RV_Show_Time, "") == "1") return;
    const std::string threshold = VxAdjustManager::Instance().HandleVxADJTrackEvent(VxAdjustEvent::X_RV);
    if (ParseInteger(threshold).value_or(defaultRewardedThreshold) != showCount) return;
    ADJTrackEvent("", VxAdjustEvent::RV_Show_Time);
    VxTools::SavePlayerPrefsString(Names::VX_RV_Show_Time, "1");
}

void VxAnalyticsManager::LevelEnter(Text level, const EventParams& extraInfos) {
    // Raised before the report, so the debug line and whatever attribution reads from the counter
    // include this level.
    VxAdjustManager::AddLevelStartNum(1);
    Debug("LevelEnter level:{} levelStartNum:{}", level, VxAdjustManager::levelStartNum());
    ReportLevel("Level_Enter", VxAdjustEvent::Level_Enter, level, extraInfos);
}

void VxAnalyticsManager::LevelEnd(Text level, StageResult result, const EventParams& extraInfos) {
    VxAdjustManager::AddLevelEndNum(1);
    Debug("LevelEnd level:{} levelEndNum:{}", level, VxAdjustManager::levelEndNum());
    // Analytics gets the enumerator's own name as the event name, so renaming a `StageResult`
    // value renames the event. Attribution gets the same `Level_End` for every result.
    ReportLevel(EnumName(result), VxAdjustEvent::Level_End, level, extraInfos);
}

void VxAnalyticsManager::LogRewardBtnShow(VxRVPositionName position) {
    // The enumerator's name is what gets sent, so renaming one changes the reported position.
    LogRewardBtnShow(EnumName(position));
}

void VxAnalyticsManager::LogRewardBtnShow(Text position) {
    TrackEvent(Names::VX_RV_Button_Show, Names::VX_Position, position);
}

void VxAnalyticsManager::LogRewardBtnClick(Text position) {
    TrackEvent(Names::VX_RV_Button_Click, Names::VX_Position, position);
}

void VxAnalyticsManager::IAPBtnShow(Text productName, Text productID, Text currency, Text price) {
    TrackEvent(Names::VX_IAP_Button_Show, ProductParams(productName, productID, currency, price));
}

// The caller chooses the event name here, unlike in the other purchase reports. There is no order
// ID among the parameters.
void VxAnalyticsManager::IAPBtnClick(Text eventName, Text productName, Text productID, Text currency, Text price,
                                     Text gameExtra) {
    EventParams params = ProductParams(productName, productID, currency, price);
    params.SetAll({{"payment_type", paymentType}, {"payment_num", gameExtra}});
    TrackEvent(eventName, params);
}

// Leaves the totals and the first-purchase flag alone, so a later IAPSuccess for the same first
// order still reports `is_first` as true.
void VxAnalyticsManager::IAPClientFinish(Text productName, Text productID, Text orderID, Text currency, Text price,
                                         Text gameExtra, Text productType) {
    TrackEvent(Names::VX_CLIENT_FINISH_CHANNEL,
               OrderParams(ProductParams(productName, productID, currency, price), orderID, gameExtra, productType));
}

// Builds and sends the event before AddToTotals; the other way round, `is_first` would be false
// even for the first purchase. Order IDs are not compared with earlier ones, so each call adds to
// the totals and callers must call once per order.
void VxAnalyticsManager::IAPSuccess(Text productName, Text productID, Text orderID, Text currency, Text price,
                                    Text gameExtra, Text productType, Text environment) {
    EventParams params =
        OrderParams(ProductParams(productName, productID, currency, price), orderID, gameExtra, productType);
    // The comparison is exact: "sandbox" gives "yes", while "Sandbox" or an empty text gives "no".
    params.Set("is_sandbox", environment == "sandbox" ? "yes" : "no");
    TrackEvent(Names::VX_IAP_Success, params);
    FB_TrackEvent(productID, currency, price);
    AddToTotals(ParsePrice(price));
    FirstPurchase();
}

// Currency and price go under `currency_type` and `pay_amount` here, not under the keys that
// ProductParams uses, so a query over both successes and failures needs both pairs.
void VxAnalyticsManager::IAPFail(Text productName, Text productID, Text orderID, Text currency, Text price,
                                 Text gameExtra, Text failReason) {
    TrackEvent(Names::VX_IAP_Fail, {{Names::VX_IAP, productName},
                                    {Names::VX_ID, productID},
                                    {"currency_type", currency},
                                    {"pay_amount", ParsePrice(price)},
                                    {Names::VX_order_id, orderID},
                                    {"payment_type", paymentType},
                                    {"payment_num", gameExtra},
                                    {"fail_reason", failReason}});
}

// IAPSuccess calls this after every purchase; it relies on the set-once property to keep the
// earliest time.
void VxAnalyticsManager::FirstPurchase() {
    UserSetOnce({{"first_pay_time", App<Clock>().Now()}});
}

void VxAnalyticsManager::FB_TrackEvent(Text packageName, Text priceCurrency, Text priceAmount) {
    Debug("Facebook track event: {} {} {}", packageName, priceCurrency, priceAmount);
    auto& social = App<platform::SocialSdk>();
    // The purchase is dropped, not kept for later, when the social SDK is not ready.
    if (!social.IsInitialized()) return;
    social.LogPurchase(ParsePrice(priceAmount), priceCurrency, {{"packagename", packageName}});
    Debug("Facebook track event done: {} {} {}", packageName, priceCurrency, priceAmount);
}

}  // namespace ember
