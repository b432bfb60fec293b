/*
 * Declares the panel that sells outfits: its tiles carry the ticks, and the sum is worked out from
 * them at each step.
 */
#pragma once

#include <vector>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"
#include "screens/outfits/outfit_ui.h"

namespace ember {

/// Turns the ticked outfits of the backpack into money.
class SalvageOutfitPanel : public UI {
public:
    Ref<Node> contentObj;
    Ref<Button> yesBtn, closeBtn;
    Ref<Text> outfitNumText, moneyText;
    // The sum on display only; a salvage adds up its own and does not pay from this.
    uint64_t moneyNum = 0;
    std::vector<Ref<OutfitUI>> outfitUIList;

    FIELDS(UI, contentObj, yesBtn, closeBtn, outfitNumText, moneyText, outfitUIList)

    using UI::ShowUI;
    void ShowUI() override;
    void UpdateContent() override;

private:
    void OnCreate() override;
    void OnStep() override { UpdateSum(); }
    void UpdateSum();
    void Salvage();
};

}  // namespace ember
