#pragma once

#include "engine/scene/component.h"

namespace ember {

class DrawList;

/// What the drawing pass knows on reaching a node.
struct DrawState {
    /// From the node's space to the world's.
    Transform world;
    /// The node's own rectangle.
    Rect rect;
    /// The opacity that the groups above it leave.
    float alpha = 1;
    /// The length of a canvas pixel in the node's space: 1 under a canvas.
    float pixel = 1 / pixelsPerUnit;
};

/// What a node hands down to its descendants in the drawing pass.
struct DrawScope {
    DrawState state;
    Sorting sorting;
    /// In the world. Nothing outside it is drawn.
    std::optional<Rect> clip;
    /// For this node's own children only.
    bool sortsByHeight = false;
    /// For its own children only: those well outside the clip are skipped with their branches.
    bool cullsChildren = false;
};

/// A component that is drawn.
class Graphic : public Component {
public:
    Color color;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Must change nothing that the game can read: most frames of a scripted run are never drawn.
    virtual void Draw(DrawList& list, const DrawState& state) = 0;
    Graphic* AsGraphic() final { return this; }

    FIELDS(Component, color)

protected:
    /// `color`, faded by the groups above.
    Color Tint(const DrawState& state) const { return color.WithAlpha(color.a * state.alpha); }
};

}  // namespace ember
