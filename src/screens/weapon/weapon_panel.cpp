/*
 * Runs the weapon hub with its three tabs. OnCreate registers the panel, sets up the tabs and
 * draws the first view; later shows refresh the covers and report the open tab. UpdatePanel_1
 * rebuilds the sword tab whole, with the owned swords first and a buy card while there is room.
 * Pointers to cards therefore do not outlast a rebuild, and CardOf finds the present card by its
 * record.
 */
#include "screens/weapon/weapon_panel.h"

#include <fmt/core.h>

#include <array>

#include "battle/game_manager.h"
#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "screens/mining/ore_of_backpack_ui.h"
#include "screens/mining/pick_axes.h"
#include "screens/weapon/sword_add_ui.h"
#include "screens/weapon/sword_reports.h"
#include "screens/weapon/sword_ui.h"
#include "services_ads/ads/ad_types.h"
#include "ui/parts/looks.h"
#include "ui/tutorial/course_manager.h"

namespace ember {
namespace {

/// The tutorial's steps whose targets lie on the cards, counted from 0.
constexpr int evolveFirstStep = 1;
constexpr int buyStep = 12;
constexpr int evolveSecondStep = 13;
constexpr int forgeSecondStep = 15;

// Each rebuild of the sword tab calls this again, because the nodes registered before belong to
// cards that are gone. Once the tutorial is complete nothing is written.
void OfferToTutorial(const Button& button, std::initializer_list<int> steps) {
    if (User().isTeachCom) return;
    for (const int step : steps) GameSet::instance().CourseManager->TeachTriggerList.at(step) = button.GetNode();
}

/// Pictures are not saved, so the records take them from their table rows again.
void RelinkPictures() {
    for (const auto* outfits : {&User().PlayerApplyOutfitList, &User().PlayerOutfitList}) {
        for (const auto& outfit : *outfits) {
            if (outfit) outfit->SetMatterData();
        }
    }
    for (const auto& sword : User().PlayerSwordList) {
        if (const MatterSwordData* row = UserDataGet::GetMatter(*sword)) sword->sprite = row->sprite;
    }
}

}  // namespace

WeaponPanel& WeaponHub() {
    // A weapon panel must be registered with the manager before this is called; OnCreate does
    // that.
    return *Manager().weaponPanel.As<WeaponPanel>();
}

void WeaponPanel::OnCreate() {
    GameSet::instance().weaponPanel = this;
    Manager().weaponPanel = this;
    TabbedPanel::OnCreate();
    SetUpSwordTab();
    SetUpAffinityTab();
    SetUpOutfitTab();
    // Comes before the tab is drawn, since the sword cards take their icon from the record's
    // sprite.
    RelinkPictures();
    SwitchPanel(true);
}

void WeaponPanel::ShowUI() {
    UpdateCovers();
    // The first show builds the tab as part of the creation.
    if (GameSet::instance().weaponPanel) SwitchPanel(true);
    UIAni();
    if (const auto tab = OpenTab()) ReportTab(*tab);
}

void WeaponPanel::UpdateTab(int tab) {
    // The tab number picks the function, so it must be 0, 1 or 2, the same order as the event
    // names in ReportTab.
    constexpr std::array updates{&WeaponPanel::UpdatePanel_1, &WeaponPanel::UpdatePanel_2, &WeaponPanel::UpdatePanel_3};
    (this->*updates[tab])();
}

void WeaponPanel::ReportTab(int tab) const {
    SDKManager::SendEvent(std::array{"Weapon_Show", "Mountain_Show", "Equipment_Show"}[tab]);
    if (tab == 0) UpLoadWeaponSDK();
}

void WeaponPanel::UpLoadWeaponSDK() const {
    for (const auto& sword : User().PlayerSwordList) {
        _QelLog::Print(SwordLevelCode(*sword), "信息更新:武器等级");
        ReportSwordLevel(*sword);
        // Tested for each sword by itself, so two swords that the money cannot forge give two
        // reports.
        if (User().Money < sword->GetForgeNeedsMoney()) ReportVideoOffer(VxRVPositionName::RV_SwordUpgrade);
    }
}

void WeaponPanel::SetUpSwordTab() {
    OnTap(orePanelButton, [] { Manager().orePanel->ShowUI(); });
    OnTap(getPickAxeBtn, OfferPickAxes);
    Listen(EventCode::OnUpdateOre, &WeaponPanel::OnUpdateOreBackpack);
    Listen(EventCode::OnUpdatePickAxe, &WeaponPanel::UpdatePickAxe);
    // Fills the cells once at set-up; later changes arrive through the event.
    OnUpdateOreBackpack();
}

void WeaponPanel::UpdatePanel_1() {
    // Cleared first, because AddSwordCard takes a card's position from the number of children.
    swordContentParent->DestroyChildren();
    for (const auto& sword : User().PlayerSwordList) AddSwordCard(sword);
    if (User().PlayerSwordList.size() < UserData::mostSwords) AddBuyCard();
    UpdateSwordTotalValueAndText();
    UpdatePickAxe();
}

void WeaponPanel::AddSwordCard(const std::shared_ptr<SwordData>& sword) {
    // Read before the new card joins the parent, so the first card gets 0 and the second 1, the
    // two that the tutorial points at.
    const size_t index = swordContentParent->ChildCount();
    const Ref<SwordUI> card = Tables().SwordUIPrefab.Instantiate<SwordUI>(*swordContentParent);
    if (!_QelLog::IsNotNull(card)) return;
    if (index == 0) OfferToTutorial(*card->forgeBtn, {evolveFirstStep});
    if (index == 1) OfferToTutorial(*card->forgeBtn, {evolveSecondStep, forgeSecondStep});
    card->SetSwordUIData(sword);
    // Needed only when a button is tapped; SetSwordUIData does not read it.
    card->weaponPanel = this;
}

void WeaponPanel::AddBuyCard() {
    const Ref<SwordAddUI> card = Tables().SwordAddUIPrefab.Instantiate<SwordAddUI>(*swordContentParent);
    if (!_QelLog::IsNotNull(card)) return;
    // One sword is not counted as bought: with three owned, addLevel is 2 and the price 500.
    card->Init(static_cast<int>(User().PlayerSwordList.size()) - 1);
    card->addBtnCallBack = [this] {
        UpdatePanel_1();
        // The new sword's card now lies where this one was, under the finger that bought it.
        if (SwordUI* added = CardOf(*User().PlayerSwordList.back())) added->forgeBtn->HoldTaps();
    };
    OfferToTutorial(*card->addSwordBtn, {buyStep});
}

// Compares addresses, not contents, so pass the very record from the player's list. The buy card
// has no SwordUI and is passed over; null means that no card shows this sword.
SwordUI* WeaponPanel::CardOf(const SwordData& sword) const {
    for (const auto& child : swordContentParent->Children()) {
        SwordUI* card = child->Get<SwordUI>();
        if (card && card->swordDataOfUser.get() == &sword) return card;
    }
    return nullptr;
}

void WeaponPanel::UpdateSwordTotalValueAndText() {
    UserData& user = User();
    // The totals must be worked out anew before the text below reads them.
    user.UpdateSwordTotalValue();
    totalText->SetText(fmt::format(
        "{0} :{1}          {2} :{3}          {4}:{5}", Translate("Panel_Weapon_WeaponNum"), user.PlayerSwordList.size(),
        Translate("Panel_Weapon_TotalAttack"), UserDataGet::ConvertValueToString(user.TotalAttack),
        Translate("Panel_Weapon_TotalDurability"), UserDataGet::ConvertValueToString(user.MaxTotalDurability)));
}

void WeaponPanel::UpdatePickAxe() {
    PickAxeText->SetText(PickAxeCountText());
}

void WeaponPanel::OnUpdateOreBackpack() {
    OreOfBackpackUI::FillCells(*oreBackpackParent);
}

}  // namespace ember
