/*
 * Builds a ribbon of 16 pieces from the recorded path each time it is drawn. Draw samples 17
 * joints from head to tail and puts a vertex on either side of each, while OnFrame adds one place
 * per frame to the history it reads.
 */
#include "engine/graphics/effects/trail_renderer.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/graphics/drawing/draw_list.h"

namespace ember {
namespace {

constexpr int pieces = 16;
constexpr int corners = 2 * (pieces + 1);

// Each piece joins two neighbouring pairs of vertices with two triangles: piece 1 uses 2, 3, 4 and
// 3, 5, 4.
constexpr auto ribbonIndices = [] {
    constexpr std::array piece{0, 1, 2, 1, 3, 2};
    std::array<int, pieces * piece.size()> indices{};
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = 2 * static_cast<int>(i / piece.size()) + piece[i % piece.size()];
    return indices;
}();

}  // namespace

void TrailRenderer::Draw(DrawList& list, const DrawState& state) {
    // Limited to what is recorded, so that after Clear the ribbon grows out of the head.
    const float frames = std::min(time * Time::framesPerSecond, static_cast<float>(history.Count()));
    const auto place = [&](int joint) {
        // Clamping lets the end joints ask for a neighbour beyond the ribbon; their heading then
        // comes from one side.
        return history.At(frames * static_cast<float>(std::clamp(joint, 0, pieces)) / pieces, state.world.origin);
    };

    std::array<Vertex, corners> vertices;
    bool moved = false;
    for (int joint = 0; joint <= pieces; ++joint) {
        const float age = static_cast<float>(joint) / pieces;
        const Vec2 heading = Normalized(place(joint - 1) - place(joint + 1));
        const Vec2 side = Vec2{-heading.y, heading.x} * (Lerp(width, endWidth, age) / 2 / pixelsPerUnit);
        const Color tint = Tint(state).WithAlpha(Tint(state).a * (1 - age));
        const auto uv = [&](float across) { return sprite ? SpriteUv(sprite, {1 - age, across}) : Vec2{0, 0}; };
        vertices[2 * joint] = {place(joint) + side, uv(1), tint};
        vertices[2 * joint + 1] = {place(joint) - side, uv(0), tint};
        moved |= heading != Vec2{0, 0};
    }
    if (!moved) return;
    // The vertices are already in the world, hence the default transform.
    list.AddMesh({sprite ? sprite->page : nullptr}, {}, vertices, ribbonIndices,
                 additive ? Blend::Additive : Blend::Normal);
}

}  // namespace ember
