/*
 * Serves the four boost buttons and runs the timed auto-attack. Three of the boosts are offered
 * for a video; the auto-attack is granted as a free trial until isTeachCom is set, and for a video
 * after that. Its remaining time lives in the user data, where each step shortens it, while
 * AutoAttackTimer measures the wait between two shots.
 */
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <utility>

#include "battle/game_manager.h"
#include "battle/levels/enemies_controller.h"
#include "engine/core/clock.h"
#include "foundation/foundation.h"
#include "foundation/presentation/ui.h"
#include "services_ads/ads/ad_types.h"
#include "ui/dialogs/get_award_panel.h"
#include "ui/guide/bottom_ui_controller.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {

constexpr int trialMinutes = 2;
constexpr int videoMinutes = 20;

std::string BoostText(int level) {
    return fmt::format("+{}%", level * UserData::percentPerBoostLevel);
}

void OfferBoost(const Ref<UI>& panel, VxRVPositionName position, int level, void (UserData::*raise)()) {
    ReportVideoOffer(position);
    // The user is looked up inside the inner callback, so the level is raised on the data current
    // at that moment.
    const auto watch = [=] { SDKManager::PlayVideo(position, [=] { (User().*raise)(); }); };
    const std::string next =
        level < UserData::maxBoostLevel ? BoostText(level + 1) : std::string(GetAwardPanel::atMaximum);
    panel.As<GetAwardPanel>()->ShowUI(watch, BoostText(level), next);
}

void RefillPower() {
    User().AddMP(UserDataGet::GetExerciseValue(ExerciseEnum::MaxMP));
    // Makes the bottom strip redraw its MP.
    _EventCenter::Broadcast(EventCode::OnUpdateMP);
}

}  // namespace

void BottomUIController::OnSpeedUpBtnClick() {
    OfferBoost(Manager().speedUpPanel, VxRVPositionName::RV_SpeedUp, User().SpeedUpLevel, &UserData::AddSpeedUpLevel);
}

void BottomUIController::OnMoneyUpBtnClick() {
    OfferBoost(Manager().moneyUpPanel, VxRVPositionName::RV_Profit, User().MoneyUpLevel, &UserData::AddMoneyUpLevel);
}

void BottomUIController::OnRecoverMPBtnClick() {
    OfferVideo(*Manager().mpUpPanel, VxRVPositionName::RV_Energy, RefillPower);
}

void BottomUIController::UpdatePowerUpBtn() {
    powerUpBtn->SetActive(!UserDataGet::GetIsLock(LockSkillType::Skill));
}

void BottomUIController::OnAutoAttackBtnClick() {
    // A running auto-attack has to end first, since the grant sets the duration instead of adding
    // to it.
    if (User().AutoAttackDuration > 0) return;
    ReportVideoOffer(VxRVPositionName::RV_AutoAtt);
    const bool isTrial = !User().isTeachCom;
    const int minutes = isTrial ? trialMinutes : videoMinutes;
    // 20 minutes become 1200 seconds. The duration is stored in any case; only the text needs the
    // bar, so self is tested just for that.
    const Action grant = [self = Ref(this), minutes] {
        User().AutoAttackDuration = static_cast<float>(minutes * 60);
        if (self) self->UpdateAutoAttackTimerText();
    };
    const Action watch = [grant] { SDKManager::PlayVideo(VxRVPositionName::RV_AutoAtt, grant); };
    const std::string offer = Term(isTrial ? "Panel_AutoAttack_Tip_1" : "Panel_AutoAttack_Tip_2", minutes);
    Manager().autoAttackPanel.As<GetAwardPanel>()->ShowUI(isTrial ? grant : watch, offer, "");
}

void BottomUIController::UpdateAutoAttackTimer() {
    float& remaining = User().AutoAttackDuration;
    autoAttackMask->SetActive(remaining > 0);
    if (remaining <= 0) return;
    // Clamped, so that the duration ends at exactly 0 and the tests for a running auto-attack turn
    // false.
    remaining = std::max(0.0f, remaining - Time::stepLength);
    if (Enemies().IsHaveEnemy()) {
        AimAutoAttack();
    } else {
        // Without an enemy the charge starts over, so the next one is shot at after a full
        // interval.
        autoAttackMask->fillAmount = AutoAttackTimer = 0;
    }
}

void BottomUIController::AimAutoAttack() {
    // A reduction of 0.4 leaves an interval of 0.6 seconds; at a timer of 0.3 the mask is then
    // half full.
    const float interval = 1 - UserDataGet::GetExerciseValue(ExerciseEnum::AutoAttackTimerReduce);
    autoAttackMask->fillAmount = 1 - AutoAttackTimer / interval;
    // Once the interval is reached the timer holds, so a shot that is blocked now goes out on the
    // first step that allows it.
    if (AutoAttackTimer < interval) {
        AutoAttackTimer += Time::stepLength;
    } else if (!Enemies().isDelaying && GameSet::instance().player->IsCanShoot()) {
        AutoAttackTimer = 0;
        _EventCenter::Broadcast(EventCode::ShootSword);
    }
}

void BottomUIController::UpdateAutoAttackTimerText() {
    const float remaining = User().AutoAttackDuration;
    autoAttackTimerText->SetActive(remaining > 0);
    autoAttackBtn->SetInteractable(remaining <= 0);
    const int seconds = Truncate<int>(remaining);
    // Called every step, but formats only when the whole second changes: 125.7 gives 02:05. The
    // initial -1 matches no real time, so the first call writes even a zero.
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    autoAttackTimerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

}  // namespace ember
