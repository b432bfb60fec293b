/*
 * Lists the backpack's outfits as tiles, keeps a sum of the ticked ones and trades those for
 * money. Showing the panel builds the tiles anew, and each step sums their toggles again. A
 * salvage takes the outfits out of the backpack first, then pays, then rebuilds the tiles from
 * what is left.
 */
#include "screens/outfits/salvage_outfit_panel.h"

#include <fmt/core.h>

#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "screens/outfits/backpack.h"
#include "screens/weapon/weapon_panel.h"

namespace ember {
namespace {

// Level 0 gives 20000 and level 3 gives 80000. The cast comes before the sum so that the product
// is 64-bit.
uint64_t SalvageValue(const Data_Outfit& outfit) {
    return (static_cast<uint64_t>(outfit.level) + 1) * 20000;
}

}  // namespace

void SalvageOutfitPanel::OnCreate() {
    CloseOnTap(closeBtn);
    OnTap(yesBtn, [this] { Salvage(); });
}

void SalvageOutfitPanel::ShowUI() {
    UpdateContent();
    UIAni();
}

void SalvageOutfitPanel::UpdateContent() {
    outfitNumText->SetText(BackpackCountText());
    contentObj->DestroyChildren();
    outfitUIList.clear();
    for (const auto& outfit : User().PlayerOutfitList) {
        if (const auto tile = OutfitUI::Make(*contentObj, false)) outfitUIList.emplace_back(tile)->SetData(outfit);
    }
    UpdateSum();
}

void SalvageOutfitPanel::UpdateSum() {
    moneyNum = 0;
    for (const Ref<OutfitUI>& tile : outfitUIList) moneyNum += tile->toggle->IsOn() ? SalvageValue(*tile->data) : 0;
    moneyText->SetText(fmt::format("{}: {} {}", Translate("Panel_Outfit_DisMess"), moneyNum, Translate("Money")));
}

void SalvageOutfitPanel::Salvage() {
    // Summed here, since a tick made after the last physics step is not in the shown sum yet.
    uint64_t earned = 0;
    for (const Ref<OutfitUI>& tile : outfitUIList) {
        // An outfit pays only if it was really taken out of the backpack, so a tile whose outfit
        // is already gone earns nothing.
        if (!tile->toggle->IsOn() || std::erase(User().PlayerOutfitList, tile->data) == 0) continue;
        earned += SalvageValue(*tile->data);
        ReportOutfit("Equipment_Decompose", *tile->data);
    }
    User().AddMoney(earned);
    UpdateContent();
    WeaponHub().UpdateContent();
}

}  // namespace ember
