/*
 * Keeps the window's pixel size and derives the canvas scale and the visible world from it.
 */
#include "engine/graphics/view/view.h"

#include <algorithm>

namespace ember {

void View::SetPixelSize(Vec2 size) {
    // Keeps `Scale()` above 0.
    if (size == pixelSize || size.x < 1 || size.y < 1) return;
    pixelSize = size;
    resized();
}

float View::Scale() const {
    return std::min(pixelSize.x / canvasSize.x, pixelSize.y / canvasSize.y);
}

Rect View::WorldRect() const {
    return {ScreenToWorld({0, 0}), ScreenToWorld(pixelSize)};
}

}  // namespace ember
