#pragma once

#include <memory>

#include "engine/graphics/text/text.h"
#include "engine/widgets/slider.h"
#include "foundation/presentation/game_component.h"

namespace ember {

class EnemyData;

/// Follows an enemy and shows its health and armor.
class EnemyHealthBar : public GameComponent {
public:
    Ref<Node> sliderNode;
    Ref<Node> bossNode;
    Ref<Slider> slider;
    Ref<Text> armorText;
    Ref<Text> valueText;
    std::shared_ptr<EnemyData> enemyData;

    FIELDS(GameComponent, sliderNode, bossNode, slider, armorText, valueText)

    void Init(std::shared_ptr<EnemyData> data);
    void UpdateContent();

private:
    void OnStep() override;
};

}  // namespace ember
