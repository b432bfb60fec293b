/*
 * Shows one element's daily challenge and starts tries at it. Init binds the shared record and
 * fills the fixed parts, then UpdateContent draws the stage, buttons, reward and open state. The
 * arrows change passCount in the record itself, so the chosen stage outlives the card. A start
 * copies record, stage and reward into an Attempt, whose callbacks work without the card. A win
 * uses up one free or video try, pays the reward and may open the next stage.
 */
#include "screens/venture/venture_ui_2.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "screens/venture/venture_panel.h"
#include "services_ads/ads/ad_types.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {

constexpr int lateElementsLevel = 500;

int& VideoAttempts(const LMVentureData& challenge) {
    return User().VideoBonusData.LMVentureList.at(static_cast<size_t>(challenge.lMEnum));
}

// Wind and Mine need MaxPassLevel 500 as well as the right weekday: at 499 they are closed on all
// days, at 500 the record's own day check decides.
bool IsOpenToday(const LMVentureData& challenge) {
    const bool comesLate = challenge.lMEnum == LMData::LMEnum::Wind || challenge.lMEnum == LMData::LMEnum::Mine;
    if (comesLate && User().MaxPassLevel < lateElementsLevel) return false;
    return challenge.IsCanUse(App<Clock>().Now().weekday);
}

// Day 0 becomes term 6 and day 1 becomes term 0. A day outside 0 to 6 adds only the blank.
std::string OpenDaysText(const LMVentureData& challenge) {
    std::string text = Translate("Panel_Venture_2_OpenDay") + ": ";
    for (const int day : challenge.openDay) {
        // The terms count from Monday, the record from Sunday.
        if (day >= 0 && day <= 6) text += Translate("Panel_Venture_2_Day_" + ToText((day + 6) % 7));
        text += " ";
    }
    return text;
}

/// One try at a stage. It holds all that it needs, since its row is rebuilt while it runs.
struct Attempt {
    std::shared_ptr<LMVentureData> challenge;
    int stage;
    uint64_t stones;
    bool isFree;

    void Report(std::string_view eventName) const {
        SDKManager::SendEvent(eventName, "Element_Type", EnumName(challenge->lMEnum), "DailyChallenge_Times", stage);
    }

    void Start() const {
        User().VentureData.currentLMVenture = challenge;
        // Both callbacks copy the whole Attempt, and its shared_ptr keeps the record alive for as
        // long as they exist.
        VentureHub().EnterStage(
            stage, PassType::LM, [*this] { Win(); }, [*this] { Report("DailyChallenge_Fail"); });
    }

    void Win() const {
        Report("DailyChallenge_Success");
        ShowTip("TipMess_Venture_Win");
        UseUp();
        User().AddLS(challenge->lMEnum, stones);
        // Only a win at the highest open stage opens another: at stage 4 of 4 both numbers become
        // 5, at stage 2 of 4 neither moves.
        if (stage == challenge->ventureMaxPass) challenge->passCount = ++challenge->ventureMaxPass;
        VentureHub().Reopen();
        if (isFree) TriggerTask(TaskEnum::PassVenture_2, 1);
    }

    void UseUp() const {
        int& left = isFree ? challenge->canUseNum : VideoAttempts(*challenge);
        if (left <= 0) return;
        // Reported just when the last free try goes and video tries remain. Using up a video try
        // reports nothing here.
        if (--left == 0 && isFree && VideoAttempts(*challenge) > 0) ReportVideoOffer(VxRVPositionName::RV_AddChallenge);
    }
};

}  // namespace

void VentureUI_2::OnCreate() {
    OnTap(leftBtn, [this] { SelectStage(-1); });
    OnTap(rightBtn, [this] { SelectStage(+1); });
    OnTap(moneyBtn, [this] { StartFree(); });
    OnTap(videoBtn, [this] { StartForVideo(); });
}

void VentureUI_2::Init(std::shared_ptr<LMVentureData> challenge) {
    ventureData = std::move(challenge);
    // Without a table row both icons keep their pictures, and the texts are still set.
    if (const MatterLMData* row = UserDataGet::GetMatter(ventureData->lMEnum)) {
        icon->sprite = row->icon;
        rewardIcon->sprite = row->rewardIcon;
    }
    name->SetText(TermOf("Panel_Venture_2_", ventureData->lMEnum));
    openDayText->SetText(OpenDaysText(*ventureData));
    UpdateContent();
}

void VentureUI_2::UpdateContent() {
    const LMVentureData& challenge = *ventureData;
    if (challenge.isUnlock) _QelLog::Error(challenge.lMEnum, "");
    // These two limits keep passCount between 1 and ventureMaxPass, since SelectStage adds its
    // step without a check.
    leftBtn->SetInteractable(challenge.passCount > 1);
    rightBtn->SetInteractable(challenge.passCount < challenge.ventureMaxPass);
    passIndexText->SetText(ToText(challenge.passCount));

    const bool isFree = challenge.canUseNum > 0;
    // Exactly one of the three buttons shows: 1 free try gives moneyBtn, 0 free and 2 videos give
    // videoBtn, none of either gives cantBtn.
    moneyBtn->SetActive(isFree);
    videoBtn->SetActive(!isFree && VideoAttempts(challenge) > 0);
    cantBtn->SetActive(!isFree && VideoAttempts(challenge) <= 0);
    canUseNumberText->SetText(fmt::format("{}:{}/1", Translate("Panel_Venture_2_TodayNum"), challenge.canUseNum));

    // Stage 1 gives 20 and stage 10 gives 65. StartFree and StartForVideo pass this value on, so
    // it must be worked out again whenever passCount steps.
    rewardNum = uint64_t{5} * challenge.passCount + 15;
    rewardNumText->SetText(ToText(rewardNum));

    IsActive = IsOpenToday(challenge);
    mask->SetActive(!IsActive);
    tipObj->SetActive(IsActive);
}

void VentureUI_2::SelectStage(int step) {
    ventureData->passCount += step;
    UpdateContent();
}

void VentureUI_2::StartFree() const {
    const Attempt attempt{ventureData, ventureData->passCount, rewardNum, true};
    attempt.Start();
    attempt.Report("DailyChallenge_Enter");
}

void VentureUI_2::StartForVideo() const {
    const Attempt attempt{ventureData, ventureData->passCount, rewardNum, false};
    // The enter event goes out at the tap, before the video; the stage itself waits for the
    // callback.
    attempt.Report("DailyChallenge_Enter");
    SDKManager::PlayVideo(VxRVPositionName::RV_AddChallenge, [attempt] { attempt.Start(); });
}

}  // namespace ember
