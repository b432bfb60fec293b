#include <algorithm>

#include "battle/game_manager.h"
#include "foundation/foundation.h"
#include "screens/outfits/backpack.h"
#include "screens/outfits/outfit_ui.h"
#include "screens/weapon/weapon_panel.h"

namespace ember {

void WeaponPanel::SetUpOutfitTab() {
    OnTap(panel_3_GetOutfitBtn, [] { Manager().getOutfitPanel->ShowUI(); });
    OnTap(panel_3_SalvageOutfitBtn, [] { Manager().salvageOutfitPanel->ShowUI(); });
    panel_3_ScrollRect->content->DestroyChildren();
    panel_3_OutfitUIList.clear();  // Putting on a bought outfit refreshes the tab, even before the hub is created.
    AddOutfitTiles(backpackSize);
}

void WeaponPanel::AddOutfitTiles(size_t count) {
    for (size_t i = panel_3_OutfitUIList.size(); i < count; ++i) {
        if (const auto tile = OutfitUI::Make(*panel_3_ScrollRect->content, true)) panel_3_OutfitUIList.push_back(tile);
    }
}

/// Takes the bonus of every outfit that was shown off the swords, then puts exactly the worn ones back on.
void WeaponPanel::UpdateOutfitUIList() {
    auto& backpack = User().PlayerOutfitList;
    std::ranges::stable_sort(backpack, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    AddOutfitTiles(backpack.size());
    for (size_t i = 0; i < panel_3_OutfitUIList.size(); ++i) {
        panel_3_OutfitUIList[i]->SetNewData(i < backpack.size() ? backpack[i] : nullptr);
        panel_3_OutfitUIList[i]->SetActive(i < std::max(backpack.size(), backpackSize));
    }
    for (size_t slot = 0; slot < applyOutfitList.size(); ++slot) {
        const auto& worn = User().PlayerApplyOutfitList.at(slot);
        applyOutfitList[slot]->SetNewData(worn);
        if (worn && !worn->isApply) applyOutfitList[slot]->Apply();
    }
    panel_3_OutfitCountText->SetText(BackpackCountText());
}

}  // namespace ember
