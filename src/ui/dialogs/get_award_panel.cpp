/*
 * Presents an offer with a yes and a no action, and closes after either. The ShowUI overloads put
 * the actions into clickCall and noCall, where the button handlers find them. OfferVideo opens a
 * panel with a yes action that plays a video and passes the reward along.
 */
#include "ui/dialogs/get_award_panel.h"

#include "foundation/foundation.h"
#include "ui/parts/looks.h"

namespace ember {
namespace {
constexpr std::string_view freeTrialText = "免费试用2分钟";
}

void GetAwardPanel::OnCreate() {
    OnTap(yesBtn, [this] { OnYesBtnClick(); });
    OnTap(noBtn, [this] { OnNoBtnClick(); });
    if (_QelLog::IsNotNull(closeBtn, GetNode().id)) CloseOnTap(closeBtn);
}

void GetAwardPanel::ShowUI() {
    clickCall = [name = GetNode().id] { _QelLog::Warning(name, "GetAwardPanel not YesCall"); };
    UIAni();
}

void GetAwardPanel::ShowUI(Action YesCall, Action NoCall) {
    clickCall = std::move(YesCall);
    noCall = std::move(NoCall);
    UIAni();
}

void GetAwardPanel::ShowUI(Action onYes, const std::string& oldText, const std::string& newText) {
    if (canNull_OldValueText) canNull_OldValueText->SetText(oldText);
    if (canNull_NewValueText) {
        const bool isAtMaximum = newText == atMaximum;
        canNull_NewValueText->SetText(isAtMaximum ? Translate("Offer_Max") : newText);
        if (isAtMaximum) yesBtn->SetActive(false);
        if (nextCaption) nextCaption->SetActive(!isAtMaximum);
    }
    if (canNull_VideoBtn) {
        canNull_VideoBtn->SetActive(oldText == freeTrialText);
        // Takes a copy, because onYes is still needed for the move into ShowUI below.
        canNull_VideoBtn->onClick.Set(this, onYes);
    }
    ShowUI(std::move(onYes), [this] { CloseMe(); });
}

void GetAwardPanel::OnYesBtnClick() {
    Invoke(clickCall);
    CloseMe();
}

void GetAwardPanel::OnNoBtnClick() {
    Invoke(noCall);
    CloseMe();
}

void OfferVideo(UI& panel, VxRVPositionName position, Action reward) {
    ReportVideoOffer(position);
    // The reward is captured by value, since the panel runs this after OfferVideo has returned.
    panel.ShowUI([position, reward = std::move(reward)] { SDKManager::PlayVideo(position, reward); }, nullptr);
}

}  // namespace ember
