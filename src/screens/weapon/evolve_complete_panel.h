/*
 * Declares the panel that shows an evolution in two parts: firstNode with hammer and slider, then
 * secondNode with the finished sword.
 */
#pragma once

#include "engine/graphics/effects/particle_system.h"
#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// Two blows of the hammer, then the sword that they have made.
class EvolveCompletePanel : public UI {
public:
    Ref<Node> firstNode, hammerObj;
    Ref<Slider> EvolveSlider;
    Ref<Node> secondNode;
    Ref<Image> icon;
    Ref<Text> nameT, indexT, attackT, durabilityT;
    Ref<Button> closeBtn;
    Ref<Node> newTipObj;
    // May be left unset; Strike then plays the sound alone.
    OptionalRef<ParticleSystem> sparks;

    FIELDS(UI, firstNode, hammerObj, EvolveSlider, secondNode, icon, nameT, indexT, attackT, durabilityT, closeBtn,
           newTipObj, sparks)

    using UI::ShowUI;
    // Expects the level after evolving. The action runs as secondNode appears, 0.2 seconds after
    // the hammer's last move.
    void ShowUI(int weaponLevel, Action evoleEndCall);

private:
    void OnCreate() override;
    void SwingHammer(Action onRevealed);
    void Strike();
    void FillResult(int weaponLevel);
};

}  // namespace ember
