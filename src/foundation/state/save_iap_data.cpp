/*
 * Keeps the subscription's remaining days and the countdown of the outfit offer. `InitTime` first
 * takes off the time spent away, measured from the player's `TimeStamp`, so it has to run before
 * that stamp is renewed. From then on a listener on the main timer counts the offer down until it
 * closes the offers and removes itself.
 */
#include "foundation/state/save_iap_data.h"

#include <algorithm>

#include "foundation/foundation.h"
#include "foundation/state/time_stamp.h"

namespace ember {
namespace {

constexpr int subscriptionDays = 30;

LocalTime Today() {
    LocalTime today = App<Clock>().Now();
    today.hour = today.minute = today.second = 0;
    return today;
}

}  // namespace

void SaveIAPData::OnBuySubscribe() {
    LastDay = Today();
    // The day of purchase is the first of the 30, so 29 remain.
    RemainingDay = subscriptionDays - 1;
    IsCanGetSubscribeBonusToday = false;
    _QelLog::Print(LastDay.day, "");
    _EventCenter::Broadcast(EventCode::OnUpdateIAP_Subscribe);
}

void SaveIAPData::InitTime() {
    CountSubscriptionDays();
    // A clock set back gives no time back, and a timer stored longer than the offer (as a clock set back used to
    // leave it) shortens to the offer.
    const int64_t away = std::max<int64_t>(SaturatingSub(CurrentTimeStamp(), User().TimeStamp), 0);
    OutfitBonusTimer = std::clamp(SaturatingSub(OutfitBonusTimer, away), 0, outfitOfferSeconds);
    SetOutfitBonusTimer();
    _QelLog::Print(OutfitBonusTimer, "SetOutfitBonusTime");
}

// Bought on the 1st with 29 days left and next opened on the 4th, it leaves 26. A second run on
// the same day, or a clock set back, gives no positive difference and changes nothing.
void SaveIAPData::CountSubscriptionDays() {
    const LocalTime today = Today();
    const int64_t days = today.DayNumber() - LastDay.DayNumber();
    if (days >= subscriptionDays) {
        RemainingDay = 0;
    } else if (days > 0) {
        RemainingDay = SaturatingSub(RemainingDay, days);
        LastDay = today;
        if (RemainingDay > 0) IsCanGetSubscribeBonusToday = true;
    }
}

void SaveIAPData::SetOutfitBonusTimer() {
    // The second offer's time does not run until it has been presented; `ResetOutfitBonusTimer`
    // then starts it in full.
    const bool waitsForSecondOffer = !IsOutfitBonus_1_Showing && IsOutfitBonus_2_Showing && !IsOutfitBonus_2_Trigged;
    if (!waitsForSecondOffer) RestartCountdown("IAPOutfit倒计时卸除", "IAPOutfit倒计时未开启");
}

void SaveIAPData::ResetOutfitBonusTimer() {
    OutfitBonusTimer = outfitOfferSeconds;
    RestartCountdown("IAPOutfit倒计时重置", "IAPOutfit倒计时启动");
}

void SaveIAPData::RemoveOutfitBonusTimer() {
    StopCountdown("IAPOutfit倒计时关闭", "IAPOutfit倒计时关闭异常");
}

void SaveIAPData::UpdateOutfitBonusTimer() {
    _QelLog::Print(OutfitBonusTimer, "");
    // A timer at 1 drops to 0 and ends the offers on the same tick. One already at 0 is not
    // lowered further and ends them too.
    if (OutfitBonusTimer > 0 && --OutfitBonusTimer > 0) return;
    EndOutfitOffers();
    RemoveOutfitBonusTimer();
}

void SaveIAPData::EndOutfitOffers() {
    IsOutfitBonus_1_Showing = IsOutfitBonus_2_Showing = false;
    _EventCenter::Broadcast(EventCode::Set_IAPOutfitNode_Close);
}

void SaveIAPData::RestartCountdown(std::string_view stoppedLine, std::string_view idleLine) {
    // Removing any earlier listener first leaves only one, since two would take two seconds off
    // per tick. The listener holds `this`, so the object must stay where it is while the countdown
    // runs.
    StopCountdown(stoppedLine, idleLine);
    _EventCenter::AddListener(EventCode::OnMainTimerTrigger, this, &SaveIAPData::UpdateOutfitBonusTimer);
}

void SaveIAPData::StopCountdown(std::string_view stoppedLine, std::string_view idleLine) {
    try {
        _EventCenter::RemoveListener(EventCode::OnMainTimerTrigger, this, &SaveIAPData::UpdateOutfitBonusTimer);
        _QelLog::Warning(OutfitBonusTimer, stoppedLine);
    } catch (const EventError&) {
        _QelLog::Warning(OutfitBonusTimer, idleLine);
    }
}

}  // namespace ember
