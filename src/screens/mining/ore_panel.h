/*
 * Gathers the mine screen's widgets and the handlers that keep them in step with the player's
 * data. The deposits and the backpack cells are reached as children of two parent nodes, while the
 * chests have numbered fields that Chests() turns into one list.
 */
#pragma once

#include <array>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "foundation/presentation/ui.h"
#include "foundation/records/ore_data.h"
#include "screens/mining/ore_chest_panel.h"
#include "screens/mining/pick_axes.h"

namespace ember {

/// The mine: ten deposits, the ore backpack, three chests, and the pick-axes with their regeneration.
class OrePanel : public UI {
public:
    Ref<Button> closeBtn, getPickAxeBtn;
    // The children of both nodes are matched by position with PlayerOreList, so their order
    // decides which ore each one shows.
    Ref<Node> oreOfMapUIParent, oreOfBackpackParent;
    Ref<Slider> pickAxeTimerSlider;
    Ref<Text> pickAxeTimerText, pickAxePowerText;
    Ref<Button> oreChestBtn_1, oreChestBtn_2, oreChestBtn_3;
    Ref<Node> oreChestEFf_1, oreChestEFf_2, oreChestEFf_3;
    Ref<Node> chest_1_CloseIcon, chest_2_CloseIcon, chest_3_CloseIcon;
    Ref<Node> chest_1_OpenIcon, chest_2_OpenIcon, chest_3_OpenIcon;

    FIELDS(UI, closeBtn, getPickAxeBtn, oreOfMapUIParent, oreOfBackpackParent, pickAxeTimerSlider, pickAxeTimerText,
           pickAxePowerText, oreChestBtn_1, oreChestBtn_2, oreChestBtn_3, oreChestEFf_1, oreChestEFf_2, oreChestEFf_3,
           chest_1_CloseIcon, chest_2_CloseIcon, chest_3_CloseIcon, chest_1_OpenIcon, chest_2_OpenIcon,
           chest_3_OpenIcon)

    using UI::ShowUI;
    void ShowUI() override;
    // Gives each deposit its ore and a pointer to this panel, through which the deposit later
    // calls OnGetOre.
    void UpdateOreBtn();
    void OnUpdateOreBackpack();
    void OnUpdateUnlock();
    // More than a redraw: it also grants a pick-axe when the timer has run out and there is room.
    void OnUpdatePickAxe();
    void OnMainTimerTrigger();
    // Also handed to the chest panel as its callback, so the chests are redrawn after a payout.
    void UpdateChest();
    void OnGetOre(const OreData& oreData);
    void OnGetPickAxeBtnClick() { OfferPickAxes(); }

private:
    // Holds references to the panel's widgets, so it is meant for use within a loop and not for
    // keeping.
    struct ChestView {
        int number;
        const OreChest& chest;
        Button& button;
        Node& glow;
        Node& closeIcon;
        Node& openIcon;
    };

    void OnCreate() override;
    void OnStep() override;
    std::array<ChestView, 3> Chests() const;
};

}  // namespace ember
