/*
 * Shows one of two outfit packs with the hours left to buy it. Each time the node is enabled it
 * picks the pack from the saved offer flags, or hides itself when the offer is not open.
 * Delivering either pack on screen broadcasts the close event, which hides it too.
 */
#include "screens/store/iap_node_outfit.h"

#include <fmt/core.h>

#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "screens/store/goods.h"
#include "ui/hud/left_ui_controller.h"

namespace ember {

void IAP_Node_Outfit::OnCreate() {
    OnTapSilent(btn_1, [] { StoreProduct::Named("equipment1").Buy(); });
    OnTapSilent(btn_2, [] { StoreProduct::Named("equipment2").Buy(); });
    if (canNull_CloseBtn) OnTapSilent(canNull_CloseBtn, [this] { CloseMe(); });
    Listen(EventCode::OnMainTimerTrigger, &IAP_Node_Outfit::OnSecond);
    Listen(EventCode::Set_IAPOutfitNode_Close, &IAP_Node_Outfit::HideUI);
}

void IAP_Node_Outfit::OnEnable() {
    OnUpdateTimerText();
    const bool offersFirst = User().IAPData.IsOutfitBonus_1_Showing;
    node_1->SetActive(offersFirst);
    node_2->SetActive(!offersFirst && IsOutfitOfferOpen());
    if (IsOutfitOfferOpen()) return StoreProduct::Named(offersFirst ? "equipment1" : "equipment2").ReportShown();
    _QelLog::Warning(GetNode().id, "装备商店页不可展示,已关闭");
    HideUI();
}

// A hidden node can skip this, since enabling it writes the text anew.
void IAP_Node_Outfit::OnSecond() {
    if (IsActive()) OnUpdateTimerText();
}

// Counts the hour that has begun as a whole one: 5400 seconds show 02h, and 0 still shows 01h.
void IAP_Node_Outfit::OnUpdateTimerText() {
    const int hours = Truncate<int>(static_cast<float>(User().IAPData.OutfitBonusTimer) / 3600) + 1;
    timerText->SetText(fmt::format("{} {:02}h", Translate("IAP_Store_Time"), hours));
}

}  // namespace ember
