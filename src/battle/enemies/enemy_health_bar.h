#pragma once

#include <memory>

#include "engine/graphics/drawing/line_renderer.h"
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
    Ref<Node> armorLine;
    /// Ties the label to its enemy while it stands off.
    Ref<LineRenderer> leader;
    std::shared_ptr<EnemyData> enemyData;

    FIELDS(GameComponent, sliderNode, bossNode, slider, armorText, valueText, armorLine, leader)

    void Init(std::shared_ptr<EnemyData> data);
    void UpdateContent();

    /// Where its shown pictures and letters lie, in the world.
    Rect Footprint() const;
    /// Stands moved by so many canvas pixels from its place over the enemy's head, clear of its neighbours' labels;
    /// once off its enemy's figure by more than a hand's breadth, a leader runs from its nearest edge to the figure.
    void Move(Vec2 pixels);
    /// Leaves out the armor, which the bar can spare where enemies crowd.
    void Shorten(bool isShort);

private:
    void OnStep() override;
    void Lead();

    float headHeight = 0;
};

}  // namespace ember
