/*
 * Drives the shelves of packs, the starter offer and the price labels. A shelf knows only its
 * family, and its buttons, reports and amounts all find their product through that name and a
 * size. The goods themselves stay in the product table.
 */
#include "screens/store/pack_nodes.h"

#include <fmt/core.h>

#include "foundation/foundation.h"
#include "services/core/vx_sdk_manager.h"

namespace ember {

// The family soulstones with size 2 gives soulstones2; a size that the table lacks makes the
// lookup throw.
const StoreProduct& IAP_Node_Packs::Pack(int size) const {
    return StoreProduct::Named(fmt::format("{}{}", family, size));
}

void IAP_Node_Packs::OnCreate() {
    OnTapSilent(yesBtn_1, [this] { Pack(1).Buy(); });
    OnTapSilent(yesBtn_2, [this] { Pack(2).Buy(); });
    OnTapSilent(yesBtn_3, [this] { Pack(3).Buy(); });
}

void IAP_Node_Packs::OnEnable() {
    for (const int size : {1, 2, 3}) Pack(size).ReportShown();
}

void IAP_Node_Money::OnEnable() {
    int size = 0;
    for (const Ref<Text>& text : {moneyText_1, moneyText_2, moneyText_3}) {
        // Worked out each time the shelf is enabled, since the amount follows the best level. The
        // size is raised first, so the texts pair with packs 1, 2 and 3.
        text->SetText("x" + UserDataGet::ConvertValueToString(Pack(++size).goods.Money()));
    }
    IAP_Node_Packs::OnEnable();
}

void IAP_Node_Start::OnCreate() {
    OnTapSilent(Node_Btn_1, [] { StoreProduct::Named("starterpack1").Buy(); });
    OnTapSilent(Node_Btn_2, [] { StoreProduct::Named("starterpack2").Buy(); });
}

// The first pack hides the second even if both flags are set. A delivery on screen calls this
// after moving the flags on, so the next pack appears, or the node switches itself off after the
// last.
void IAP_Node_Start::UpdateContent() {
    const bool offersFirst = User().IAPData.IsCanShowStartBonus_1;
    const bool offersSecond = !offersFirst && User().IAPData.IsCanShowStartBonus_2;
    Node_1->SetActive(offersFirst);
    Node_2->SetActive(offersSecond);
    if (offersFirst || offersSecond) {
        return StoreProduct::Named(offersFirst ? "starterpack1" : "starterpack2").ReportShown();
    }
    _QelLog::Warning(GetNode().id, "新手礼包已关闭");
    SetActive(false);
}

// The price is asked for at each enabling, so a label that found none can fill in later.
void PriceLabel::OnEnable() {
    // Until the store has answered, the label keeps the word that the layout gave it.
    const std::string price = VxSDKManager::Instance().GetPriceByID(StoreProduct::Named(product).Id());
    if (!price.empty()) Get<Text>()->SetText(price);
}

}  // namespace ember
