/*
 * Keeps the outfit on show together with the widgets that describe it, while the steps that change
 * what is worn stay private behind the two buttons.
 */
#pragma once

#include <any>
#include <memory>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"
#include "foundation/records/data_outfit.h"
#include "screens/outfits/outfit_ui.h"

namespace ember {

/// An outfit's details, where it is put on and taken off.
class OutfitMessPanel : public UI {
public:
    // Shared with the player's lists; whether it is worn is decided by comparing this very
    // pointer.
    std::shared_ptr<Data_Outfit> data;
    Ref<Text> damageText, criticalHitOddsText, criticalHitValueText, speedText, titleText, messText;
    Ref<OutfitUI> outfitUI;
    Ref<Button> closeBtn, yesBtn, noBtn;

    FIELDS(UI, damageText, criticalHitOddsText, criticalHitValueText, speedText, titleText, messText, outfitUI,
           closeBtn, yesBtn, noBtn)

    using UI::ShowUI;
    /// Takes a `std::shared_ptr<Data_Outfit>`.
    void ShowUI(const std::any& outfit) override;
    // Needs an outfit that is not null, as its type and values are read at once.
    void SetMess(std::shared_ptr<Data_Outfit> outfit);

private:
    void OnCreate() override;
    // The pointer referred to is empty when nothing of this type is worn.
    std::shared_ptr<Data_Outfit>& Slot() const;
    void Equip();
    void Unequip();
    void EmptySlot();
    void FinishChange();
};

}  // namespace ember
