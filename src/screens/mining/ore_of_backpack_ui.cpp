/*
 * Shows the player's ores in the backpack by position, child 0 taking entry 0 of PlayerOreList.
 */
#include "screens/mining/ore_of_backpack_ui.h"

#include "foundation/foundation.h"
#include "ui/parts/looks.h"

namespace ember {

void OreOfBackpackUI::FillCells(const Node& parent) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        OreOfBackpackUI* cell = parent.Child(i).Get<OreOfBackpackUI>();
        // A skipped child still uses up its index, so the cells after it keep matching their ores.
        if (!_QelLog::IsNotNull(cell)) continue;
        cell->oreData = User().PlayerOreList.at(i);
        cell->icon->sprite = cell->oreData->GetSprite();
        cell->UpdateOre();
    }
}

void OreOfBackpackUI::UpdateOre() {
    countText->SetText(ToText(oreData->count));
    countText->SetEnabled(oreData->canUse);
    icon->color = IconTint(oreData->canUse);
}

}  // namespace ember
