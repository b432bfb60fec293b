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

    /// Where its shown pictures and letters lie, in the world.
    Rect Footprint() const;
    /// Stands so many canvas pixels higher over the enemy's head, clear of the bars of its neighbours.
    void Lift(float pixels);

private:
    void OnStep() override;

    float headHeight = 0;
};

/// Keeps the health bars among its node's children from covering one another, at the end of every frame, when the
/// enemies have taken their steps. The lowest bar keeps its place over its enemy, and each higher one rises just clear
/// of those below it.
class HealthBarSpacer : public GameComponent {
private:
    void OnStart() override { StartRoutine(Space()); }
    Routine Space();
    void KeepApart();
};

}  // namespace ember
