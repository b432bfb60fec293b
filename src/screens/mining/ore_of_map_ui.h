#pragma once

#include <memory>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "foundation/presentation/game_component.h"
#include "foundation/records/ore_data.h"

namespace ember {

class OrePanel;

/// A deposit in the mine. A tap spends pick-axes, and a second later it gives its ore.
class OreOfMapUI : public GameComponent {
public:
    std::shared_ptr<OreData> oreData;
    Ref<Slider> slider;
    Ref<Text> nameText;
    Ref<Image> oreIcon;
    Ref<Node> needPowerObj;
    Ref<Text> needPowerText;
    Ref<Button> button;
    Ref<OrePanel> oreOfMapPanel;
    int pickAxePower = 0;

    FIELDS(GameComponent, slider, nameText, oreIcon, needPowerObj, needPowerText, button)

    void Init(std::shared_ptr<OreData> ore);
    void UpdateCanUse();
    void OnBtnClick();
    void UpdateGetOre();

private:
    void OnCreate() override;
    void ShowMining(bool isMining);
};

}  // namespace ember
