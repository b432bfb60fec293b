/*
 * Offers the subscription, shows the days that remain and hands out the daily gift. One class
 * serves both layouts, and the optional buttons tell them apart: without a claim button there is
 * nothing to claim or to close. Enabling the node, disabling it and the subscription event all
 * lead to the same refresh of the buttons.
 */
#include "screens/store/iap_node_subscribe.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "screens/store/goods.h"
#include "ui/dialogs/reward_group_panel.h"

namespace ember {
namespace {

const StoreProduct& Subscription() {
    return StoreProduct::Named("subscription1");
}

// The amount goes last, so 500 Jade ends in x500.
std::string DailyGiftText(std::string_view term, uint64_t amount) {
    return Translate("IAP_Store_SubscribeTo_Mess_5") + Translate("IAP_Store_SubscribeTo_Mess_6") + Translate(term) +
           " x" + ToText(amount);
}

}  // namespace

void IAP_Node_Subscribe::OnCreate() {
    OnTapSilent(GoBuyBtn, [this] { Buy(); });
    if (canNull_CloseBtn) OnTapSilent(canNull_CloseBtn, [this] { CloseMe(); });
    if (canNull_GetBonusBtn) OnTapSilent(canNull_GetBonusBtn, [this] { Claim(); });
    Listen(EventCode::OnUpdateIAP_Subscribe, &IAP_Node_Subscribe::UpdateBtn);
}

void IAP_Node_Subscribe::OnEnable() {
    UpdateBtn();
    Subscription().ReportShown();
    mess_2_Text->SetText(Translate("Exercise_OnHookBonusUp") + " +10%");
    // The amounts come from the goods that a claim grants, so the text and the gift cannot drift
    // apart.
    mess_3_Text->SetText(DailyGiftText("IAP_Store_SubscribeTo_Mess_4", subscriberGoods.adTickets));
    mess_4_Text->SetText(DailyGiftText("Jade", subscriberGoods.jade));
    mess_5_Text->SetText(DailyGiftText("Souls", subscriberGoods.souls));
}

void IAP_Node_Subscribe::OnDisable() {
    if (!IsDestroyed()) UpdateBtn();
}

// Buying and the count of days exclude each other: at 0 days only the buy button shows, at 5 the
// count takes its place. The claim button shows on every subscribed day, but can be pressed only
// while today's gift is due.
void IAP_Node_Subscribe::UpdateBtn() {
    const int days = User().IAPData.RemainingDay;
    BtnMess->SetText("$8.99" + Translate("IAP_Store_SubscribeTo_Mess_3"));
    GoBuyBtn->SetActive(days <= 0);
    dayMess->SetActive(days > 0);
    dayMess->SetText(Translate("IAP_Store_Time") + Term("IAP_SubscribeTo_Day", days));
    if (!canNull_GetBonusBtn) return;
    canNull_GetBonusBtn->SetActive(days > 0);
    canNull_GetBonusBtn->SetInteractable(User().IAPData.IsCanGetSubscribeBonusToday);
}

void IAP_Node_Subscribe::Buy() {
    // Only the layout with a claim button closes itself before buying; the other stays open.
    if (canNull_GetBonusBtn) CloseMe();
    Subscription().Buy();
}

// The flag is cleared before the rewards are shown, because the reward list saves as it opens: the
// save then holds the gift together with the mark that it was taken.
void IAP_Node_Subscribe::Claim() {
    // The pop-up can be opened again the same day, so the claim itself makes sure that today's gift is still due.
    if (std::exchange(User().IAPData.IsCanGetSubscribeBonusToday, false)) ShowRewards(subscriberGoods.AsRewards());
    CloseMe();
}

}  // namespace ember
