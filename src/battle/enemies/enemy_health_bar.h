#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/drawing/line_renderer.h"
#include "engine/graphics/text/text.h"
#include "engine/widgets/slider.h"
#include "foundation/presentation/game_component.h"

namespace ember {

class EnemyData;

/// The leader that ties a label to its enemy's figure, in the world: none while the label stands so near the figure
/// that it is plainly its own.
std::optional<Segment> LeaderFrom(const Rect& label, const Rect& body);

/// Follows an enemy and shows its health and armor.
class EnemyHealthBar : public GameComponent {
public:
    Ref<Node> sliderNode;
    Ref<Node> bossNode;
    Ref<Slider> slider;
    Ref<Text> armorText;
    Ref<Text> valueText;
    /// Ties the label to its enemy while it stands off.
    Ref<LineRenderer> leader;
    std::shared_ptr<EnemyData> enemyData;

    FIELDS(GameComponent, sliderNode, bossNode, slider, armorText, valueText, leader)

    void Init(std::shared_ptr<EnemyData> data);
    void UpdateContent();

    /// Where its shown pictures and letters lie, in the world.
    Rect Footprint() const;
    /// Stands moved by so many canvas pixels from its place over the enemy's head, clear of its neighbours' labels;
    /// once off its enemy's figure by more than a hand's breadth, a leader runs from its nearest edge to the figure.
    /// `footprint` is where it then stands, when the caller knows it.
    void Move(Vec2 pixels, std::optional<Rect> footprint = {});
    /// The move that it was last given, in canvas pixels; none before it was placed among the others.
    const std::optional<Vec2>& Standing() const { return standing; }

private:
    void OnStep() override;
    void Lead(const Rect& label);

    float headHeight = 0;
    std::optional<Vec2> standing;
    /// Where its pictures and letters lie around the middle of its bar, in the world; measured again once its
    /// numbers change. A label only ever moves, so this saves measuring each part of it in every frame.
    mutable std::optional<Rect> ownFootprint;
};

}  // namespace ember
