/*
 * Opens the right column's panels and keeps its two reminder marks up to date. The time bonus mark
 * is worked out at the start and again at each minutes timer event; the sign-in mark is set at the
 * start and whenever its public update is called.
 */
#include "ui/hud/right_ui_controller.h"

#include <algorithm>
#include <utility>

#include "battle/game_manager.h"
#include "foundation/foundation.h"

namespace ember {

void RightUIController::OnCreate() {
    GameSet::instance().rightUIController = this;
    Listen(EventCode::OnMinutesTimerTrigger, &RightUIController::OnUpdateOnlineTimeBonusTipsPoint);
    OnTap(OnlineTimeBonusBtn_1, [] { Manager().onlineTimeBonusPanel_1->ShowUI(); });
    OnTap(OnlineTimeBonusBtn_2, [] { Manager().onlineTimeBonusPanel_2->ShowUI(); });
    OnTap(CodexBtn, [] { Manager().codexPanel->ShowUI(); });
    OnTap(signInBonusBtn, [] { Manager().signInBonusPanel->ShowUI(); });
}

void RightUIController::OnStart() {
    OnUpdateOnlineTimeBonusTipsPoint();
    OnUpdateSignBonusTipPoint();
}

void RightUIController::OnUpdateOnlineTimeBonusTipsPoint() {
    const SaveTimeBonusData& bonus = User().TimeBonusData;
    const auto& rows = Tables().OnlineTimeBonusList;
    bool isDue = false;
    // Stops at the shorter list, so a saved array whose length differs from the table's is never
    // read past its end. One due row is enough for the mark: a counter of 300 meets a needed time
    // of 300.
    for (size_t i = 0; i < std::min(rows.size(), bonus.CanGetBonusArray.size()); ++i) {
        isDue |= bonus.CanGetBonusArray[i] && std::cmp_greater_equal(bonus.OnlineTimeBonusCounter_1, rows[i].needsTime);
    }
    OnlineTimeBonusTipsPoint->SetActive(isDue);
}

void RightUIController::OnUpdateSignBonusTipPoint() {
    signInBonusTip->SetActive(User().TimeBonusData.CanGetSignInBonus);
}

}  // namespace ember
