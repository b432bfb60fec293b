/*
 * Runs the sign-in calendar on two saved values: how many days have been claimed, and whether a
 * claim is open now. Claim closes the day, pays it and advances the count. Only then can the video
 * button appear, as long as a repeat is left, and ClaimAgain pays the same day once more.
 */
#include "screens/bonus/sign_in_bonus_panel.h"

#include <cmath>
#include <utility>

#include "foundation/foundation.h"
#include "services_ads/ads/ad_types.h"
#include "ui/hud/right_ui_controller.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {

void ReportClaim() {
    SDKManager::SendEvent("Daily_Reward", "Day_Num", User().TimeBonusData.SignInBonusCounter);
}

}  // namespace

void SignInBonusPanel::OnCreate() {
    CloseOnTap(closeBtn);
    OnTap(yesBtn, [this] { Claim(); });
    OnTap(videoBtn, [this] {
        SDKManager::PlayVideo(VxRVPositionName::RV_DailyMore, [this] { ClaimAgain(); });
        UpdateContent();
        ReportClaim();
    });
}

void SignInBonusPanel::OnStep() {
    // Turns by 2 a step, and fmod keeps the angle's size below 360: after -358 comes zero, not
    // -360.
    effObj->rotation = std::fmod(effObj->rotation - 2, 360.0f);
}

void SignInBonusPanel::ShowUI() {
    UpdateContent();
    UIAni();
    SDKManager::SendEvent("Daily_Show");
}

void SignInBonusPanel::UpdateContent() {
    const SaveTimeBonusData& calendar = User().TimeBonusData;
    for (int day = 0; day < std::ssize(blackMaskList); ++day) {
        // With 3 days claimed, masks 0 to 2 are on and the rest are off.
        blackMaskList[day]->SetActive(day < calendar.SignInBonusCounter);
    }
    yesBtn->SetActive(calendar.CanGetSignInBonus);
    const bool canRepeat = !calendar.CanGetSignInBonus && User().VideoBonusData.DoubleSignInBonusCount >= 1;
    ShowVideoButton(*videoBtn, canRepeat, VxRVPositionName::RV_DailyMore);
}

void SignInBonusPanel::Claim() {
    SaveTimeBonusData& calendar = User().TimeBonusData;
    // The day is marked before the list opens and saves, so that no saved state can claim it twice.
    if (std::exchange(calendar.CanGetSignInBonus, false)) {
        ShowTip("TipMess_Bonus_Get");
        // The day is paid by its old index and the counter ends one past it: at 2, day 2 is paid
        // and the counter becomes 3, which is also the number reported below.
        calendar.GetSingeBonus(calendar.SignInBonusCounter++);
    }
    UpdateContent();
    GameSet::instance().rightUIController->OnUpdateSignBonusTipPoint();
    ReportClaim();
}

void SignInBonusPanel::ClaimAgain() {
    --User().VideoBonusData.DoubleSignInBonusCount;
    // The counter already stands one past the claimed day, so one less repeats that day.
    User().TimeBonusData.GetSingeBonus(User().TimeBonusData.SignInBonusCounter - 1);
    ShowTip("TipMess_Bonus_Again");
    UpdateContent();
}

}  // namespace ember
