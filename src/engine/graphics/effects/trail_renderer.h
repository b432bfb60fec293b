#pragma once

#include "engine/assets/sprite.h"
#include "engine/graphics/effects/motion_history.h"
#include "engine/graphics/graphic.h"

namespace ember {

/// A ribbon along the way that its node has just come, narrowing and fading toward the tail.
class TrailRenderer : public Graphic {
public:
    /// Runs from the tail on its left to the head on its right.
    Sprite sprite;
    /// Seconds for which a place stays on the ribbon.
    float time = 0.2f;
    /// At the head and at the tail, in canvas pixels.
    float width = 32;
    float endWidth = 0;
    bool additive = false;

    /// Forgets the way so far, as after a jump.
    void Clear() { history.Reset(time); }

    void Draw(DrawList& list, const DrawState& state) override;

    FIELDS(Graphic, sprite, time, width, endWidth, additive)

protected:
    void OnEnable() override { Clear(); }

private:
    void OnFrame() override { history.Record(GetNode().WorldPosition()); }

    MotionHistory history;
};

}  // namespace ember
