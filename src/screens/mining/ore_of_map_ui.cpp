/*
 * Runs one deposit, from its weapon-level lock to its payout. Init binds the ore record, and
 * UpdateCanUse works out the lock, then and whenever the unlocked weapon level changes. A tap
 * spends pick-axes and subscribes UpdateGetOre to the fixed-step event; that method fills the
 * slider, unsubscribes and reports the ore to the owning panel. The slider node's active state
 * doubles as the flag that mining is under way.
 */
#include "screens/mining/ore_of_map_ui.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "screens/mining/ore_panel.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {

/// The weapon level that reveals each deposit, by `OreEnum`.
constexpr std::array unlockLevels{0, 0, 2, 5, 10, 13, 18, 21, 28, 33};

}  // namespace

void OreOfMapUI::OnCreate() {
    Listen(EventCode::OnUpdateUnlockMaxWeaponLevel, &OreOfMapUI::UpdateCanUse);
    OnTap(button, [this] { OnBtnClick(); });
}

void OreOfMapUI::Init(std::shared_ptr<OreData> ore) {
    oreData = std::move(ore);
    needPowerText->SetText(ToText(oreData->needPower));
    oreIcon->sprite = oreData->GetSprite();
    UpdateCanUse();
}

void OreOfMapUI::UpdateCanUse() {
    // The listener is registered in OnCreate, so the event can arrive before Init has given an
    // ore.
    if (!oreData) return;
    // At weapon level 5 the ore at index 3, which needs 5, is open, while index 4, which needs 10,
    // stays locked.
    oreData->canUse = User().UnlockedWeaponLevel >= unlockLevels.at(static_cast<size_t>(oreData->enum_));
    oreIcon->color = IconTint(oreData->canUse);
    nameText->SetText(oreData->canUse ? TermOf("OreName_", oreData->enum_) : Translate("Panel_Ore_NotFound"));
    // Passes the current state back in, so an unlock in the middle of mining neither hides the
    // slider nor frees the button.
    ShowMining(slider->GetNode().IsActiveSelf());
}

void OreOfMapUI::ShowMining(bool isMining) {
    slider->SetActive(isMining);
    needPowerObj->SetActive(oreData->canUse && !isMining);
    button->SetInteractable(oreData->canUse && !isMining);
}

void OreOfMapUI::OnBtnClick() {
    // Stops a call during mining from paying again and adding a second listener.
    if (!button->IsInteractable()) return;
    if (!User().TryUsePickAxe(static_cast<float>(oreData->needPower))) {
        return _QelLog::Warning(oreData->needPower, "体力不足");
    }
    // The last run left the slider full, which would make the first step pay out at once.
    slider->SetValue(0);
    ShowMining(true);
    // An event rather than a routine, so that closing the panel does not stop the work.
    Listen(EventCode::OnFixedUpdateTrigger, &OreOfMapUI::UpdateGetOre);
}

void OreOfMapUI::UpdateGetOre() {
    // The payout comes on the call after the slider has reached 1.
    if (slider->Value() < 1) return slider->SetValue(slider->Value() + Time::stepLength);
    // Without this the next fixed step would pay again, as the slider is still full.
    _EventCenter::RemoveListener(EventCode::OnFixedUpdateTrigger, this, &OreOfMapUI::UpdateGetOre);
    const bool isDouble = _Expand::RA(UserDataGet::GetExerciseValue(ExerciseEnum::DoubleOreOdds));
    oreOfMapPanel->OnGetOre(*oreData);
    if (isDouble) oreOfMapPanel->OnGetOre(*oreData);

    int64_t& minings = User().SDKData.GetOreCounter;
    SDKManager::SendEvent("Mining_Times", "Mining_Times", minings, "Mining_Type", EnumName(oreData->enum_));
    // The event carries the count before this mining: after 7 earlier ones it sends 7, and 8 is
    // stored.
    minings = SaturatingAdd(minings, 1);
    ShowMining(false);
}

}  // namespace ember
