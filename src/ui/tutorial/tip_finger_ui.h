#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"

namespace ember {

/// Makes a hand press for ever, with a ring that spreads from each press.
void LoopPressingHand(Component& owner, Node& hand, const Ref<Image>& ring);

/// A finger that sits on a button until it is tapped, and passes that tap on.
class TipFingerUI : public GameComponent {
public:
    Ref<Button> tipBtn;
    Ref<Node> finger;
    Ref<Image> tipEff;
    float clickEffTimer = 3;
    bool isInited = false;

    FIELDS(GameComponent, tipBtn, finger, tipEff)

    void Init(Ref<Node> target, Action onTap = {});

private:
    void OnCreate() override { LoopPressingHand(*this, *finger, tipEff); }
};

}  // namespace ember
