#include "engine/graphics/drawing/line_renderer.h"

#include <array>

#include "engine/graphics/drawing/draw_list.h"

namespace ember {
namespace {

/// Four rows of corners across the stroke, its two end lines: the outer rows are clear and fade into the inner ones.
constexpr std::array<int, 18> strokeIndices{0, 1, 4, 1, 5, 4, 1, 2, 5, 2, 6, 5, 2, 3, 6, 3, 7, 6};

}  // namespace

void LineRenderer::Draw(DrawList& list, const DrawState& state) {
    if (IsEmpty()) return;
    const Vec2 heading = Normalized(to - from);
    const Vec2 across{-heading.y, heading.x};
    // A pixel of the target, in the node's space.
    const float fringe = 1 / list.PixelScale(state.world);
    const Color tint = Tint(state);
    const Color clear = tint.WithAlpha(0);
    std::array<Vertex, 8> vertices;
    for (const int end : {0, 1}) {
        const Vec2 at = end ? to : from;
        const float half = std::max((end ? endWidth : width) * state.pixel - fringe, 0.0f) / 2;
        const std::array offsets{-half - fringe, -half, half, half + fringe};
        for (int row = 0; row < 4; ++row) {
            const bool inner = row == 1 || row == 2;
            vertices[4 * end + row] = {at + across * offsets[row], {0, 0}, inner ? tint : clear};
        }
    }
    list.AddMesh({}, state.world, vertices, strokeIndices);
}

}  // namespace ember
