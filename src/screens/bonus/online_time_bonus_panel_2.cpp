/*
 * Shows the idle income that has built up and pays it out. The level and the hourly money rate are
 * refreshed by a won pass, the jade, souls and clock by the main timer, and all of them when the
 * panel opens. Collect passes its factor, 1 or 2, to the save data, which does the paying.
 */
#include "screens/bonus/online_time_bonus_panel_2.h"

#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "services_ads/ads/ad_types.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {

constexpr uint32_t secondsInHour = 3600;

}  // namespace

void OnlineTimeBonusPanel_2::OnCreate() {
    CloseOnTap(closeBtn);
    OnTap(getBonusBtn, [this] { Collect(1); });
    // The doubled claim sits in the callback given to PlayVideo, so the tap by itself collects
    // nothing.
    OnTap(doubleGetBtn, [this] { SDKManager::PlayVideo(VxRVPositionName::RV_OnlineMore, [this] { Collect(2); }); });
    Listen(EventCode::OnPassFinish, &OnlineTimeBonusPanel_2::OnPassFinishUpdate);
    Listen(EventCode::OnMainTimerTrigger, &OnlineTimeBonusPanel_2::OnMainTimerUpdate);
}

void OnlineTimeBonusPanel_2::ShowUI() {
    // True forces the refresh, since false returns at once.
    OnPassFinishUpdate(true);
    OnMainTimerUpdate();
    UIAni();
    ReportVideoOffer(VxRVPositionName::RV_OnlineMore);
    SDKManager::SendEvent("Onhook_Show");
}

void OnlineTimeBonusPanel_2::OnPassFinishUpdate(bool isWin) {
    if (!isWin) return;
    // Integer division groups the passes in tens: 9 gives level 1, 10 gives 2 and 25 gives 3.
    const uint64_t level = User().MaxPassLevel / 10 + 1;
    tipText->SetText(Translate("Panel_OnHook_2_Level") + ":" + ToText(level));
    // What a claim after an hour pays: the level raises only the jade and the soul crystals.
    const uint64_t hourly = SaveTimeBonusData::IdleMoney(secondsInHour, 1);
    bonusText_1->SetText(UserDataGet::ConvertValueToString(hourly) + "/" + Translate("Panel_OnHook_2_OneHour"));
}

void OnlineTimeBonusPanel_2::OnMainTimerUpdate() {
    const SaveTimeBonusData& idle = User().TimeBonusData;
    bonusText_2->SetText(ToText(idle.OnlineTimeBonus2_JadeCount));
    bonusText_3->SetText(ToText(idle.OnlineTimeBonus2_SoulsCount));
    timeText->SetText(ClockText(idle.OnlineTimeBonusCounter_2));
}

void OnlineTimeBonusPanel_2::Collect(float times) {
    User().TimeBonusData.GetOnlineBonus_2(times);
    OnMainTimerUpdate();
}

}  // namespace ember
