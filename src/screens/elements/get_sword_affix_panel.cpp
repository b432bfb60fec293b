/*
 * Rolls two affixes for a sword and, if the player keeps them, replaces both old ones together.
 * The base class takes the payment and runs the choice; this class supplies the roll, the texts
 * and the cost.
 */
#include "screens/elements/get_sword_affix_panel.h"

#include <string>

#include "foundation/foundation.h"

namespace ember {
namespace {

std::string TextOf(const std::shared_ptr<AffixData>& affix) {
    // An empty slot shows as blank text.
    return affix ? UserDataGet::GetAffixString(*affix) : "";
}

}  // namespace

void GetSwordAffixPanel::ShowUI(std::shared_ptr<SwordData> data, Action onDecided) {
    if (!_QelLog::IsNotNull(data)) return;
    // Comes before ShowCurrent and Open, which both read the sword.
    swordData = std::move(data);
    newAffix_1_Text->SetText("");
    newAffix_2_Text->SetText("");
    ShowCurrent();
    swordUICallBack = std::move(onDecided);
    Open();
}

void GetSwordAffixPanel::UpdateGetAffixBtn() {
    needsSouls = Cost();
    hasSouls = User().Souls;
    ShowCost(needsSouls, hasSouls);
}

void GetSwordAffixPanel::ShowCurrent() {
    oldAffix_1_Text->SetText(TextOf(swordData->affixList[0]));
    oldAffix_2_Text->SetText(TextOf(swordData->affixList[1]));
}

void GetSwordAffixPanel::SwitchBtns(bool isAffixBtnActive) {
    RerollPanel::SwitchBtns(isAffixBtnActive);
    // The new affixes are visible only while a choice is pending.
    newAffixParent->SetActive(!isAffixBtnActive);
}

void GetSwordAffixPanel::Roll() {
    TriggerTask(TaskEnum::GetSwordAffix, 1);
    const auto first = UserDataGet::GetRandAffix(*swordData);
    const auto second = UserDataGet::GetRandAffix(*swordData);
    newAffix_1_Text->SetText(TextOf(first));
    newAffix_2_Text->SetText(TextOf(second));
    // Only keeping has an action; noCall stays empty because dropping a roll leaves the sword as
    // it was.
    yesCall = [this, first, second] {
        swordData->affixList = {first, second};
        swordData->UpdateSwordValue();
        ShowCurrent();
    };
}

}  // namespace ember
