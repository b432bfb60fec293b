#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Fades a branch as a whole, and says whether the pointer can use it. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// False: the branch's controls ignore the pointer, but still stop it.
    bool interactable = true;
    /// False: the pointer passes through the branch.
    bool blocksPointer = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    void AdjustDrawing(DrawScope& scope) const override;

    FIELDS(Component, alpha, interactable, blocksPointer)
};

/// Cuts off whatever its branch draws outside the node's rectangle.
class Clipper : public Component {
public:
    void AdjustDrawing(DrawScope& scope) const override;
};

/// Draws the node's children from the highest to the lowest, so that one standing lower is in front.
class HeightSorter : public Component {
public:
    void AdjustDrawing(DrawScope& scope) const override;
};

}  // namespace ember
