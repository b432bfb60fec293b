/*
 * Runs the boot as a chain of callbacks: resource setup, version check, download, a pause of one
 * second, then the "Game" scene. A failed check or download shows the error panel, whose button
 * enters the chain again at CheckAB. The purchase handlers are static and are connected before the
 * SDK is initialized.
 */
#include "app/init_ui.h"

#include <cmath>

#include "engine/core/clock.h"
#include "foundation/assets/resource_manager.h"
#include "foundation/foundation.h"
#include "screens/store/purchase_delivery.h"
#include "services/core/vx_sdk_manager.h"

namespace ember {

void InitUI::ConnectPurchases() {
    // Lowered before the handlers are attached, so that a purchase reported at once finds the game
    // marked as not ready.
    GameSet::instance().IAP_IsGameReady = false;
    VxSDKManager::Instance().OnPurchaseDone = PurchaseCallback;
    VxSDKManager::Instance().ShowPurchaseMask = ShowPurchaseMask;
    ResumePurchaseDelivery();
}

void InitUI::OnCreate() {
    ConnectPurchases();
    // The callback may come after this screen is gone, so it keeps a Ref and tests it before use.
    ResourceManager::Instance().Init([self = Ref(this)] {
        if (self) self->CheckAB();
    });
    VxSDKManager::Instance().InitializeSdk();
    SDKManager::SendEvent("Loading_Start");
    loadTimer = 0;
    isLoading = true;
}

void InitUI::OnStep() {
    if (isLoading) loadTimer += Time::stepLength;
}

void InitUI::PurchaseCallback(const std::string& orderID, const std::string& /*productName*/,
                              const std::string& productID, bool purchaseResult, const std::string& /*gameExtra*/,
                              bool orderAlreadyExists) {
    ReceivePurchase({orderID, productID, purchaseResult, orderAlreadyExists});
}

void InitUI::CheckAB() {
    HideViews();
    StartRoutine(ResourceManager::Instance().UpdatePackageVersion([this](bool ok) { OnVersionChecked(ok); }));
}

void InitUI::OnVersionChecked(bool succeeded) {
    if (!succeeded) return ShowError();
    StartRoutine(ResourceManager::Instance().Download([this](bool ok) { OnDownloaded(ok); },
                                                      [this](float progress) { ShowProgress(progress); }));
}

void InitUI::OnDownloaded(bool succeeded) {
    isLoading = false;
    if (!succeeded) return ShowError();
    ExtendFun::DelayDoSecond(*this, 1, [this] { EnterGame(); });
}

void InitUI::EnterGame() const {
    SDKManager::SendEvent("Loading_End", {{"Time", loadTimer}});
    ResourceManager::Instance().LoadScene("Game");
}

void InitUI::HideViews() {
    for (const Ref<Node>& view : {DownLoadNode, ErrorNode, LoadingNode}) view->SetActive(false);
    // The handler goes with the panel, and only ShowError sets it again. As CheckAB hides the
    // views first, one press starts one retry.
    ErrorBtn->onClick.Clear();
}

void InitUI::ShowProgress(float progress) {
    HideViews();
    DownLoadNode->SetActive(true);
    // A progress of 0.426 becomes 42.6 and is rounded to 43 for the label, while the bar takes
    // 0.426 as it is.
    DownLoadBarLab->SetText(ToText(std::round(progress * 100)));
    DownLoadBar->fillAmount = progress;
}

void InitUI::ShowError() {
    HideViews();
    ErrorNode->SetActive(true);
    ErrorBtn->onClick.Set(this, [this] { CheckAB(); });
}

void InitUI::LoadAllAsset(Action onLoaded) {
    // Held in a field until the load ends, so a later call replaces an action that is still
    // waiting.
    loadDoneCall = std::move(onLoaded);
    ResourceManager::Instance().LoadScriptableAsync<Matter>("Matter", [self = Ref(this)](const auto&) {
        if (self) Invoke(self->loadDoneCall);
    });
}

}  // namespace ember
