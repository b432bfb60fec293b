#pragma once

#include "engine/graphics/graphic.h"

namespace ember {

/// A straight stroke between two points of the node's space, narrowing from `width` at `from` to `endWidth` at `to`,
/// in canvas pixels, with edges softened over a pixel of the target so that a thin one does not flicker as it moves.
/// Nothing is drawn while its ends meet.
class LineRenderer : public Graphic {
public:
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    float width = 4;
    float endWidth = 4;

    bool IsEmpty() const { return from == to; }
    void Draw(DrawList& list, const DrawState& state) override;

    FIELDS(Graphic, from, to, width, endWidth)
};

}  // namespace ember
