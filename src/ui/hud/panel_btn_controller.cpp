/*
 * Opens the feature panels and shows a lock button for each of the three lockable features that is
 * still closed. The locks are set at start and again on each lock data event.
 */
#include "ui/hud/panel_btn_controller.h"

#include "battle/game_manager.h"
#include "foundation/foundation.h"
#include "ui/parts/looks.h"

namespace ember {

void PanelBtnController::OnCreate() {
    Listen(EventCode::OnUpdataLockData, &PanelBtnController::UpdateLocks);
    OnTap(weaponBtn, [] { Manager().weaponPanel->ShowUI(); });
    OnTap(oreBtn, [] { Manager().orePanel->ShowUI(); });
    OnTap(ventureBtn, [] { Manager().venturePanel->ShowUI(); });
    OnTap(exerciseBtn, [] { Manager().exerclePanel->ShowUI(); });
    OnTap(skillBtn, [] { Manager().skillPanel->ShowUI(); });
    OnTapSilent(LockBtn_Venture, [] { ShowUnlockTip(LockType::Venture); });
    OnTapSilent(LockBtn_Exercise, [] { ShowUnlockTip(LockType::Exercise); });
    // The skill lock belongs to a different enum from the other two and is passed as an int.
    OnTapSilent(LockBtn_Skill, [] { ShowUnlockTip(static_cast<int>(LockSkillType::Skill)); });
}

void PanelBtnController::UpdateLocks() {
    // The feature button itself stays enabled; the lock lying over it takes the tap and shows the
    // tip instead.
    LockBtn_Venture->SetActive(UserDataGet::GetIsLock(LockType::Venture));
    LockBtn_Exercise->SetActive(UserDataGet::GetIsLock(LockType::Exercise));
    LockBtn_Skill->SetActive(UserDataGet::GetIsLock(LockSkillType::Skill));
}

}  // namespace ember
