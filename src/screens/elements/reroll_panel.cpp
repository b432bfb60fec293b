/*
 * Moves a paid roll between two states, offering a roll and waiting for a choice. Open starts in
 * the first, a paid roll leads to the second, and Decide returns to the first.
 */
#include "screens/elements/reroll_panel.h"

#include <utility>

#include "foundation/foundation.h"
#include "ui/parts/looks.h"

namespace ember {

void RerollPanel::OnCreate() {
    Listen(EventCode::OnUpdateSouls, &RerollPanel::UpdateGetAffixBtn);
    OnTap(getAffixBtn, [this] { OnGetAffixBtnClick(); });
    OnTap(yesBtn, [this] { OnYesBtnClick(); });
    OnTap(noBtn, [this] { OnNoBtnClick(); });
    OnTap(closeBtn, [this] {
        // Closing with a roll pending drops it, and the exchange keeps noCall from running again.
        Invoke(std::exchange(noCall, nullptr));
        CloseMe();
    });
}

void RerollPanel::Open() {
    yesCall = noCall = nullptr;
    SwitchBtns(true);
    UIAni();
}

void RerollPanel::SwitchBtns(bool isAffixBtnActive) {
    UpdateGetAffixBtn();
    getAffixParent->SetActive(isAffixBtnActive);
    yesOrNoBtnParent->SetActive(!isAffixBtnActive);
}

void RerollPanel::ShowCost(uint64_t cost, uint64_t balance) {
    needsSoulsText->SetText(CostText(OutOf(cost, balance, " / "), balance >= cost));
}

void RerollPanel::OnGetAffixBtnClick() {
    // Without enough souls nothing is rolled and the buttons stay.
    if (!User().TryUseSouls(Cost())) return;
    Roll();
    SwitchBtns(false);
}

void RerollPanel::Decide(Action choice) {
    // The choice came by value, so clearing the members does not affect it.
    yesCall = noCall = nullptr;
    Invoke(choice);
    SwitchBtns(true);
    OnDecided();
}

}  // namespace ember
