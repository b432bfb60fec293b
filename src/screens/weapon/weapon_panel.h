/*
 * Declares a three-tab hub panel: the widget references it works on and the methods that fill
 * them. The TabbedPanel base reaches the tabs through UpdateTab and OnTabToggled, while the public
 * Update methods refresh one tab or one part of it. Each tab also has a private SetUp method of
 * its own.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "foundation/presentation/ui.h"
#include "foundation/records/lm_data.h"
#include "foundation/records/sword_data.h"
#include "foundation/tables/kinds.h"
#include "screens/elements/lm_ui.h"
#include "screens/outfits/outfit_ui.h"
#include "ui/panels/tabbed_panel.h"

namespace ember {

class SwordUI;

/// The equipment hub: swords, affinities and outfits, a tab each.
class WeaponPanel : public TabbedPanel {
public:
    // Lock types go in for the affinity and outfit tabs; none is passed for swords.
    WeaponPanel() : TabbedPanel(LockType::LM, LockType::Outfit) {}

    Ref<Text> totalText;
    Ref<Node> swordContentParent, oreBackpackParent;
    Ref<Button> orePanelButton, getPickAxeBtn;
    Ref<Text> PickAxeText;

    std::vector<Ref<LMUI>> lmUIList;
    Ref<Text> lmStoryText;
    std::vector<Ref<Text>> affixTextList;
    Ref<Image> lmUpNeedsLSIcon;
    Ref<Text> lmUpNeedsText;
    Ref<Button> lmUpBtn, getNewAffixBtn;

    std::vector<Ref<OutfitUI>> applyOutfitList;
    Ref<Text> panel_3_OutfitCountText;
    Ref<ScrollRect> panel_3_ScrollRect;
    Ref<Button> panel_3_GetOutfitBtn, panel_3_SalvageOutfitBtn;
    std::vector<Ref<OutfitUI>> panel_3_OutfitUIList;

    // Names every field declared above, so a new widget reference belongs in this list as well.
    FIELDS(TabbedPanel, totalText, swordContentParent, oreBackpackParent, orePanelButton, getPickAxeBtn, PickAxeText,
           lmUIList, lmStoryText, affixTextList, lmUpNeedsLSIcon, lmUpNeedsText, lmUpBtn, getNewAffixBtn,
           applyOutfitList, panel_3_OutfitCountText, panel_3_ScrollRect, panel_3_GetOutfitBtn, panel_3_SalvageOutfitBtn,
           panel_3_OutfitUIList)

    using UI::ShowUI;
    // Overriding one overload hides the base's others by name, so the using-declaration above is
    // what keeps them callable on a WeaponPanel.
    void ShowUI() override;

    void UpdatePanel_1();
    /// The card that shows `sword`, when the list holds one.
    SwordUI* CardOf(const SwordData& sword) const;
    void UpdateSwordTotalValueAndText();
    void UpdatePickAxe();
    void OnUpdateOreBackpack();
    void UpLoadWeaponSDK() const;

    void UpdatePanel_2();

    void UpdatePanel_3() { UpdateOutfitUIList(); }
    void UpdateOutfitUIList();

private:
    void OnCreate() override;
    void UpdateTab(int tab) override;
    void OnTabToggled(int tab) override { ReportTab(tab); }
    void ReportTab(int tab) const;

    void SetUpSwordTab();
    void AddSwordCard(const std::shared_ptr<SwordData>& sword);
    void AddBuyCard();

    void SetUpAffinityTab();
    // Returns shared ownership, so the record stays alive for as long as the caller holds the
    // result.
    std::shared_ptr<LMData> SelectedAffinity() const;
    void DescribeAffinity(const LMData& element);

    void SetUpOutfitTab();
    void AddOutfitTiles(size_t count);
};

WeaponPanel& WeaponHub();

}  // namespace ember
