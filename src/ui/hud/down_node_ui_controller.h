/*
 * Declares the strip's widgets and the handlers that OnCreate ties to events.
 */
#pragma once

#include <vector>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "foundation/presentation/game_component.h"
#include "ui/hud/player_skill_of_button_ui.h"

namespace ember {

/// The bottom strip of the battle: the attack button, durability, MP and the skill buttons.
class DownNodeUIController : public GameComponent {
public:
    Ref<Button> attackBtn;
    Ref<Slider> durabilitySlider;
    Ref<Text> durabilityText;
    Ref<Slider> powerSlider;
    Ref<Text> powerText;
    // Switched off as a whole while the skill feature is locked.
    Ref<Node> powerSliderNode;
    // Order matters: the button at index i gets the player's skill at index i.
    std::vector<Ref<PlayerSkillOfButtonUI>> skillOfBtnList;

    FIELDS(GameComponent, attackBtn, durabilitySlider, durabilityText, powerSlider, powerText, powerSliderNode,
           skillOfBtnList)

private:
    void OnCreate() override;
    void OnStart() override;
    void UpdateDurability();
    void UpdatePower();
    void UpdatePowerLock();
    // Runs on each main timer trigger; its counter lives in the user data, not here.
    void RegeneratePower();
};

}  // namespace ember
