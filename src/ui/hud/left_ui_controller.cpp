/*
 * Opens the store and offer panels from the left column and decides which offer buttons are
 * visible. Start sets the present state, and events keep it up to date from then on.
 */
#include "ui/hud/left_ui_controller.h"

#include "battle/game_manager.h"
#include "foundation/foundation.h"

namespace ember {

bool IsOutfitOfferOpen() {
    const SaveIAPData& offers = User().IAPData;
    // The second offer needs both of its flags, the first just one.
    return offers.IsOutfitBonus_1_Showing || (offers.IsOutfitBonus_2_Showing && offers.IsOutfitBonus_2_Trigged);
}

void LeftUIController::OnCreate() {
    GameSet::instance().leftUIController = this;
    OnTap(friendBtn, [] {});
    OnTap(IAP_StoreBtn, [] { Manager().iapPanel->ShowUI(); });
    OnTap(IAP_SubscribeBtn, [] { Manager().iap_SubscribePanel->ShowUI(); });
    OnTap(IAP_OutfitBtn, [] { Manager().iap_OutfitPanel->ShowUI(); });
}

void LeftUIController::OnStart() {
    SDKCheck();
    IAPCheck();
    // The second pass hides again whatever was switched on in the half second between.
    ExtendFun::DelayDoSecond(*this, 0.5f, [this] { SDKCheck(); });
}

void LeftUIController::SDKCheck() {
    SDK_EntryBonusBtn->SetActive(false);
    SDK_AddToDesktopBtn->SetActive(false);
    SDK_AddToDesktopBtnTip->SetActive(false);
    SDK_ShareBtn->SetActive(false);
    SDKManager::CheckInit();
}

void LeftUIController::IAPCheck() {
    Listen(EventCode::Set_IAPOutfitNode_Close, &LeftUIController::OnOutfitOfferClose);
    IAP_OutfitBtn->SetActive(IsOutfitOfferOpen());
    // Needed only while the offer is closed; unlike the check above, its handler also brings up
    // the panel.
    if (!IsOutfitOfferOpen()) Listen(EventCode::Set_IAPOutfitNode_Open, &LeftUIController::OnOutfitOfferOpen);
    // The event tells of later changes only, so the current state is applied here first.
    UpdateSubscribeBtn();
    Listen(EventCode::OnUpdateIAP_Subscribe, &LeftUIController::UpdateSubscribeBtn);
}

void LeftUIController::OnOutfitOfferOpen() {
    IAP_OutfitBtn->SetActive(true);
    Manager().iap_OutfitPanel->ShowUI();
}

void LeftUIController::UpdateSubscribeBtn() {
    IAP_SubscribeBtn->SetActive(User().IAPData.RemainingDay <= 0 && User().isTeachCom);
}

}  // namespace ember
