/*
 * Drives the mine screen from the player's data and redraws its parts as events arrive. A mined
 * ore enters through OnGetOre, whose OnUpdateOre broadcast comes back as OnUpdateOreBackpack and
 * refreshes the cells. The main timer counts PickAxeTimer down, and OnUpdatePickAxe grants a
 * pick-axe and restarts the timer once it has run out. The chests are handled alike through the
 * views that Chests() builds.
 */
#include "screens/mining/ore_panel.h"

#include <fmt/core.h>

#include <cmath>

#include "battle/game_manager.h"
#include "foundation/foundation.h"
#include "screens/mining/ore_of_backpack_ui.h"
#include "screens/mining/ore_of_map_ui.h"

namespace ember {
namespace {

// A reduction of 15 gives 45 seconds. OnUpdatePickAxe divides by this result, so the reduction has
// to stay below 60.
int SecondsPerPickAxe() {
    return 60 - Truncate<int>(UserDataGet::GetExerciseValue(ExerciseEnum::PickAxeRecoverTimeReduce));
}

}  // namespace

// Pairs each chest's number, which counts from 1, with its entry in oreChests, which counts from
// 0. The widgets are dereferenced here, so all of them must be set before the first call.
std::array<OrePanel::ChestView, 3> OrePanel::Chests() const {
    return {{{1, oreChests[0], *oreChestBtn_1, *oreChestEFf_1, *chest_1_CloseIcon, *chest_1_OpenIcon},
             {2, oreChests[1], *oreChestBtn_2, *oreChestEFf_2, *chest_2_CloseIcon, *chest_2_OpenIcon},
             {3, oreChests[2], *oreChestBtn_3, *oreChestEFf_3, *chest_3_CloseIcon, *chest_3_OpenIcon}}};
}

void OrePanel::OnCreate() {
    Manager().orePanel = this;
    Listen(EventCode::OnUpdateUnlockMaxWeaponLevel, &OrePanel::OnUpdateUnlock);
    Listen(EventCode::OnMainTimerTrigger, &OrePanel::OnMainTimerTrigger);
    Listen(EventCode::OnUpdateOre, &OrePanel::OnUpdateOreBackpack);
    Listen(EventCode::OnUpdatePickAxe, &OrePanel::OnUpdatePickAxe);
    CloseOnTap(closeBtn);
    OnTap(getPickAxeBtn, [this] { OnGetPickAxeBtnClick(); });
    for (const ChestView& view : Chests()) {
        // Captures only the number, since the view is gone once the loop ends.
        OnTap(view.button, [this, number = view.number] {
            Manager().oreChestPanel.As<OreChestPanel>()->ShowUI(number, [this] { UpdateChest(); });
        });
    }
    // Goes before the backpack, because binding a deposit sets its ore's canUse, which the cells
    // read for their tint.
    UpdateOreBtn();
    OnUpdateOreBackpack();
}

void OrePanel::OnStep() {
    // Keeps the angle below 360: 357 plus 3 wraps to 0.
    for (const ChestView& view : Chests()) view.glow.rotation = std::fmod(view.glow.rotation + 3, 360.0f);
}

void OrePanel::ShowUI() {
    OnUpdateUnlock();
    OnUpdatePickAxe();
    UpdateChest();
    UIAni();
    OnUpdateOreBackpack();  // A deposit found since the last visit has a cell to light up.
    SDKManager::SendEvent("Mining_Show");
}

void OrePanel::UpdateOreBtn() {
    for (size_t i = 0; i < oreOfMapUIParent->ChildCount(); ++i) {
        OreOfMapUI* deposit = oreOfMapUIParent->Child(i).Get<OreOfMapUI>();
        if (!_QelLog::IsNotNull(deposit)) continue;
        deposit->Init(User().PlayerOreList.at(i));
        // A deposit reports its ore through this pointer, so it has to be set before anything is
        // mined.
        deposit->oreOfMapPanel = this;
    }
}

void OrePanel::OnUpdateOreBackpack() {
    OreOfBackpackUI::FillCells(*oreOfBackpackParent);
}

void OrePanel::OnUpdateUnlock() {
    for (const ChestView& view : Chests()) {
        // A chest waits for the ore named in shownWith, and reaching that ore's level exactly is
        // enough.
        view.button.SetActive(User().UnlockedWeaponLevel >= UserDataGet::GetMatter(view.chest.shownWith)->unLockLevel);
    }
}

void OrePanel::UpdateChest() {
    for (const ChestView& view : Chests()) {
        const bool isOnOffer = User().VideoBonusData.*view.chest.allowance > 0;
        view.closeIcon.SetActive(!isOnOffer);
        view.openIcon.SetActive(isOnOffer);
        view.glow.SetActive(isOnOffer);
        view.button.SetInteractable(isOnOffer);
    }
}

void OrePanel::OnMainTimerTrigger() {
    // With a full set the timer rests at 0 and there is nothing to count down.
    if (User().PickAxeTimer <= 0) return;
    --User().PickAxeTimer;
    OnUpdatePickAxe();
}

void OrePanel::OnUpdatePickAxe() {
    UserData& user = User();
    // At 14 of 15 with the timer at 0, one is granted and a new period starts. At 15 of 15 nothing
    // happens and the timer stays at 0, so the next call that finds room grants one at once.
    if (user.PickAxeTimer <= 0 && static_cast<float>(user.PickAxe) < MaxPickAxes()) {
        user.PickAxeTimer = SecondsPerPickAxe();  // First, since adding one comes back here.
        user.AddPickAxe(1);
    }
    // Drawn after the grant, so the texts and the slider show the new count and period.
    pickAxePowerText->SetText(PickAxeCountText());
    pickAxeTimerText->SetText(fmt::format("00:{:02}", user.PickAxeTimer));
    // The slider fills as time runs down: 45 seconds left of 60 gives 0.25.
    pickAxeTimerSlider->SetValue(1 - static_cast<float>(user.PickAxeTimer) / static_cast<float>(SecondsPerPickAxe()));
}

void OrePanel::OnGetOre(const OreData& oreData) {
    PlaySound(Tables().AddOreAudio);
    User().AddOre(oreData.enum_, 1);
    _EventCenter::Broadcast(EventCode::OnUpdateOre);
}

}  // namespace ember
