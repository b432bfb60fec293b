/*
 * Shows an outfit's bonuses and moves it between the backpack and the place where its type is
 * worn. ShowUI stores the outfit in data, and the later steps work from data and Slot(), so
 * nothing here may run before an outfit is set. An outfit belongs either in the backpack or in its
 * place, which is why putting one on first sends the worn one back. Both changes end in
 * FinishChange, which refreshes the tiles, announces the change to the swords and closes the
 * panel.
 */
#include "screens/outfits/outfit_mess_panel.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "screens/outfits/backpack.h"
#include "screens/weapon/weapon_panel.h"

namespace ember {
namespace {

struct TypeTerms {
    std::string_view title;
    std::string_view bonus;
};

/// By `OutfitType`.
constexpr std::array<TypeTerms, 4> typeTerms{{{"Outfit_Name_Head", "Affix_AllAttackUp"},
                                              {"Outfit_Name_Jactet", "Affix_AllCriticalHitOddsUp"},
                                              {"Outfit_Name_Pants", "Affix_AllCriticalHitDamageUp"},
                                              {"Outfit_Name_Shoets", "Affix_AllSwordSpeedUp"}}};

std::string Percent(int value) {
    return ToText(value) + "%";
}

}  // namespace

void OutfitMessPanel::OnCreate() {
    // The tile is for display only here; its button would open this same panel again.
    outfitUI->Btn->SetActive(false);
    outfitUI->toggle->SetActive(false);
    CloseOnTap(closeBtn);
    OnTap(yesBtn, [this] { Equip(); });
    OnTap(noBtn, [this] { Unequip(); });
}

void OutfitMessPanel::ShowUI(const std::any& outfit) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // content and an empty pointer meet the same check.
    const auto* shown = std::any_cast<std::shared_ptr<Data_Outfit>>(&outfit);
    if (_QelLog::IsNotNull(shown ? shown->get() : nullptr)) {
        // Has to come first, since Slot() looks up the place by the type in data.
        SetMess(*shown);
        // Compares pointers, so another outfit with equal values does not count as the worn one.
        // Just one of the two buttons shows.
        yesBtn->SetActive(Slot() != data);
        noBtn->SetActive(Slot() == data);
    }
    UIAni();
}

void OutfitMessPanel::SetMess(std::shared_ptr<Data_Outfit> outfit) {
    data = std::move(outfit);
    const TypeTerms& terms = typeTerms.at(static_cast<size_t>(data->type));
    titleText->SetText(Translate(terms.title));
    damageText->SetText(Percent(data->value_DamageUp));
    criticalHitOddsText->SetText(Percent(data->value_CriticalHitOdds));
    criticalHitValueText->SetText(Percent(data->value_CriticalHitValue));
    speedText->SetText(Percent(data->value_Speed));
    messText->SetText(Translate(terms.bonus) + "+" + Percent(data->valueOfOutfitType));
    outfitUI->SetData(data);
}

// Returns a reference into the player's list, so assigning to it changes what is worn.
std::shared_ptr<Data_Outfit>& OutfitMessPanel::Slot() const {
    return User().PlayerApplyOutfitList.at(static_cast<size_t>(data->type));
}

void OutfitMessPanel::Equip() {
    // Without this, the assignment below would overwrite the worn outfit and it would never reach
    // the backpack.
    if (Slot()) EmptySlot();
    // The outfit is put on only if it really was in the backpack, which keeps it from being held
    // twice.
    if (std::erase(User().PlayerOutfitList, data) > 0) {
        Slot() = data;
        ReportOutfit("Equipment_Equip", *data);
    } else {
        _QelLog::Error(data->type, "");
    }
    FinishChange();
}

void OutfitMessPanel::Unequip() {
    if (Slot() == data) {
        EmptySlot();
    } else {
        _QelLog::Error(data->type, "");
    }
    FinishChange();
}

// Callers check beforehand that the place is taken, since the worn outfit is used here without a
// test.
void OutfitMessPanel::EmptySlot() {
    // The local pointer keeps the outfit alive between leaving its place and entering the
    // backpack.
    const auto worn = std::exchange(Slot(), nullptr);
    worn->Reset();
    auto& backpack = User().PlayerOutfitList;
    // An outfit already in the backpack is logged and not added a second time.
    if (std::ranges::find(backpack, worn) != backpack.end()) return _QelLog::Error(worn->type, "");
    backpack.push_back(worn);
}

void OutfitMessPanel::FinishChange() {
    WeaponHub().UpdateOutfitUIList();
    _EventCenter::Broadcast(EventCode::UpdateAllSword);
    CloseMe();
}

}  // namespace ember
