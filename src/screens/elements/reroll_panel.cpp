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
        Invoke(std::exchange(noCall, nullptr));
        CloseMe();
    });
}

void RerollPanel::Open(Action onDecided) {
    callBack = std::move(onDecided);
    yesCall = noCall = nullptr;
    SwitchBtns(true);
    UIAni();
}

void RerollPanel::SwitchBtns(bool isAffixBtnActive) {
    UpdateGetAffixBtn();
    getAffixParent->SetActive(isAffixBtnActive);
    yesOrNoBtnParent->SetActive(!isAffixBtnActive);
}

void RerollPanel::UpdateGetAffixBtn() {
    needsSouls = Cost();
    hasSouls = User().Souls;
    needsSoulsText->SetText(CostText(OutOf(needsSouls, hasSouls, " / "), hasSouls >= needsSouls));
}

void RerollPanel::OnGetAffixBtnClick() {
    if (!User().TryUseSouls(Cost())) return;
    Roll();
    SwitchBtns(false);
}

void RerollPanel::Decide(Action choice) {
    yesCall = noCall = nullptr;
    Invoke(choice);
    SwitchBtns(true);
    Invoke(callBack);
}

}  // namespace ember
