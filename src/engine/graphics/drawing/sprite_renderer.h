#pragma once

#include "engine/assets/sprite.h"
#include "engine/graphics/graphic.h"

namespace ember {

/// A picture in the world, on its own pivot: at its natural size, or at the node's when that has one.
class SpriteRenderer : public Graphic {
public:
    Sprite sprite;
    bool additive = false;
    /// Grows as far as it takes to fill a view centred on it. For backdrops.
    bool cover = false;

    void Draw(DrawList& list, const DrawState& state) override;

    FIELDS(Graphic, sprite, additive, cover)
};

}  // namespace ember
