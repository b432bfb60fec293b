#pragma once

#include "engine/widgets/button.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// The left column: the store and its offers.
class LeftUIController : public GameComponent {
public:
    Ref<Button> friendBtn, IAP_StoreBtn, IAP_SubscribeBtn, IAP_OutfitBtn;
    Ref<Button> SDK_EntryBonusBtn, SDK_AddToDesktopBtn, SDK_ShareBtn;
    Ref<Node> SDK_AddToDesktopBtnTip;

    FIELDS(GameComponent, friendBtn, IAP_StoreBtn, IAP_SubscribeBtn, IAP_OutfitBtn, SDK_EntryBonusBtn,
           SDK_AddToDesktopBtn, SDK_ShareBtn, SDK_AddToDesktopBtnTip)

    /// Hides the buttons that only a host app could serve.
    void SDKCheck();
    void OnFeedbackClick() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void IAPCheck();
    void OnOutfitOfferOpen();
    void OnOutfitOfferClose() { IAP_OutfitBtn->SetActive(false); }
    void UpdateSubscribeBtn();
};

bool IsOutfitOfferOpen();

}  // namespace ember
