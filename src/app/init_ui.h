#pragma once

#include <string>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// The boot screen. It starts the services and the asset package, shows the download, and opens the game scene.
class InitUI : public GameComponent {
public:
    Ref<Node> DownLoadNode, ErrorNode, LoadingNode;
    Ref<Text> DownLoadBarLab;
    Ref<Image> DownLoadBar;
    Ref<Button> ErrorBtn;
    float loadTimer = 0;
    bool isLoading = false;
    Action loadDoneCall;

    FIELDS(GameComponent, DownLoadNode, ErrorNode, LoadingNode, DownLoadBarLab, DownLoadBar, ErrorBtn)

    /// Has the store report to the game, which parks what comes before it is ready.
    static void ConnectPurchases();
    /// Uses nothing of the boot screen, and so outlives it.
    static void PurchaseCallback(const std::string& orderID, const std::string& productName,
                                 const std::string& productID, bool purchaseResult, const std::string& gameExtra,
                                 bool orderAlreadyExists);
    void LoadAllAsset(Action onLoaded);

private:
    void OnCreate() override;
    void OnStep() override;
    void CheckAB();
    void OnVersionChecked(bool succeeded);
    void OnDownloaded(bool succeeded);
    void HideViews();
    void ShowProgress(float progress);
    void ShowError();
    void EnterGame() const;
};

}  // namespace ember
