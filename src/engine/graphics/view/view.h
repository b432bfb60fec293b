#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace ember {

/// The main camera: `App<View>()`. It looks at the world's origin and keeps the whole canvas in sight, so it is 10
/// units high unless the window is narrower than the canvas. Screen points are pixels from the bottom left.
class View {
public:
    Vec2 PixelSize() const { return pixelSize; }
    void SetPixelSize(Vec2 size);

    /// Screen pixels for each canvas pixel.
    float Scale() const;
    /// What is in sight, in canvas pixels: at least `canvasSize`.
    Vec2 CanvasSize() const { return pixelSize / Scale(); }
    Rect WorldRect() const;

    Vec2 ScreenToWorld(Vec2 point) const { return (point - pixelSize * 0.5f) / (Scale() * pixelsPerUnit); }
    Vec2 WorldToScreen(Vec2 point) const { return point * (Scale() * pixelsPerUnit) + pixelSize * 0.5f; }

    Signal<> resized;

private:
    Vec2 pixelSize = canvasSize;
};

}  // namespace ember
