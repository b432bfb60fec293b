/*
 * Runs the store screen, the mask over a pending purchase and the ticket badge of video buttons.
 * The store registers itself in GameSet, through which a delivery refreshes its starter packs. The
 * mask counts the seconds of a purchase until its outcome closes it.
 */
#include "screens/store/iap_panel.h"

#include <cmath>

#include "foundation/foundation.h"
#include "ui/hud/left_ui_controller.h"

namespace ember {

void IAP_Panel::OnCreate() {
    GameSet::instance().Iap_Panel = this;
    OnTapSilent(closeBtn, [this] { CloseMe(); });
    if (IsOutfitOfferOpen()) {
        ShowOutfitOffer();
    } else {
        Listen(EventCode::Set_IAPOutfitNode_Open, &IAP_Panel::ShowOutfitOffer);
    }
}

void IAP_PurchaseMask::OnCreate() {
    // Hides the mask without resetting the count, as the purchase is still unanswered.
    OnTapSilent(leaveBtn, [this] { HideUI(); });
}

void IAP_PurchaseMask::ShowUI() {
    // A count that is already running goes on, so reopening the mask after 30 seconds offers the
    // leave button at once.
    if (!secondsWaited) secondsWaited = 0;
    OpenUI();
    ShowWait();
}

void IAP_PurchaseMask::CloseMe() {
    secondsWaited.reset();
    HideUI();
}

void IAP_PurchaseMask::OnStep() {
    float& rotation = image->GetNode().rotation;
    rotation = std::fmod(rotation - 3, 360.0f);
    if (!secondsWaited || *secondsWaited >= secondsBeforeLeave) return;
    *secondsWaited += Time::stepLength;
    // True in one step only, the one that reaches the limit, so the text and button change once.
    if (*secondsWaited >= secondsBeforeLeave) ShowWait();
}

void IAP_PurchaseMask::ShowWait() {
    // An empty optional compares less than any number, so without a pending purchase this is
    // false.
    const bool canLeave = secondsWaited >= secondsBeforeLeave;
    messText->SetText(Translate(canLeave ? "IAP_Store_StillProcessing" : "IAP_Store_Waiting"));
    leaveBtn->GetNode().SetActive(canLeave);
}

void IAP_AD_Sprite_Check::OnCreate() {
    Listen(EventCode::OnUpdateNoADNum, &IAP_AD_Sprite_Check::UpdateImage);
}

void IAP_AD_Sprite_Check::UpdateImage() {
    if (!AdImage) return _QelLog::Error(GetNode().id, "");
    AdImage->sprite = User().RemoveAD > 0 ? Tables().IAP_AD_No : Tables().IAP_AD;
}

void IAP_AD_Sprite_Check::GetImage() {
    AdImage = Get<Image>();
    _QelLog::IsNotNull(AdImage);
}

}  // namespace ember
