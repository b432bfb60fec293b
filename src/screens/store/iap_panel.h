#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"
#include "foundation/presentation/ui.h"
#include "screens/store/pack_nodes.h"

namespace ember {

/// The store.
class IAP_Panel : public UI {
public:
    Ref<Button> closeBtn;
    Ref<Node> outfitNode;
    Ref<IAP_Node_Start> startNode;

    FIELDS(UI, closeBtn, outfitNode, startNode)

private:
    void OnCreate() override;
    void ShowOutfitOffer() { outfitNode->SetActive(true); }
};

/// Blocks the screen while a purchase is under way.
class IAP_PurchaseMask : public UI {
public:
    Ref<Image> image;

    FIELDS(UI, image)

    using UI::ShowUI;
    void ShowUI() override { OpenUI(); }
    void CloseMe() override { HideUI(); }

private:
    void OnStep() override;
};

/// The badge of a video button, which shows a ticket while one would spare the player the video.
class IAP_AD_Sprite_Check : public GameComponent {
public:
    OptionalRef<Image> AdImage;

    FIELDS(GameComponent, AdImage)

    void UpdateImage();
    void GetImage();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateImage(); }
};

}  // namespace ember
