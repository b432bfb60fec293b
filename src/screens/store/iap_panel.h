#pragma once

#include <optional>

#include "engine/graphics/text/text.h"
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

/// Blocks the screen while a purchase is under way. A store that does not answer for a while cannot keep the game
/// locked: the player may then leave, and the purchase is delivered whenever its outcome comes.
class IAP_PurchaseMask : public UI {
public:
    Ref<Image> image;
    Ref<Text> messText;
    Ref<Button> leaveBtn;

    FIELDS(UI, image, messText, leaveBtn)

    /// How long the store may keep a purchase unanswered before the player may leave.
    static constexpr float secondsBeforeLeave = 30;

    using UI::ShowUI;
    /// Also for a purchase that is refused because the one before is still unanswered, which is then waited for still.
    void ShowUI() override;
    /// The outcome has come.
    void CloseMe() override;

private:
    void OnCreate() override;
    void OnStep() override;
    void ShowWait();

    /// Since the unanswered purchase began; none while no purchase waits for its outcome.
    std::optional<float> secondsWaited;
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
