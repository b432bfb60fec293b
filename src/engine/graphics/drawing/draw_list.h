#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"
#include "engine/graphics/drawing/page.h"

namespace ember {

enum class Blend { Normal, Additive };

/// A corner of a mesh. `uv` is on the page: see `SpriteUv`.
struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    Color color;
};

/// The place on its page of a point of a picture, given as shares of its size from the bottom left.
inline Vec2 SpriteUv(Sprite sprite, Vec2 share) {
    return {Lerp(sprite->uv.min.x, sprite->uv.max.x, share.x), Lerp(sprite->uv.max.y, sprite->uv.min.y, share.y)};
}

/// A picture's own rectangle around its pivot, in canvas pixels.
inline Rect SpriteRect(Sprite sprite) {
    return {-sprite->pivot * sprite->size, (1.0f - sprite->pivot) * sprite->size};
}

/// The triangles of one frame, gathered into as few draw calls as give the same picture. It needs no window.
///
/// A shape joins an earlier batch of its page and clip whenever nothing drawn since lies under it. Colours are
/// premultiplied, which makes additive light a colour with no opacity, so the two blends share a batch.
class DrawList {
public:
    /// In pixels from the top left of the target, laid out as the renderer takes it.
    struct PixelVertex {
        Vec2 position;
        std::array<uint8_t, 4> color;
        Vec2 uv;
    };

    /// One draw call.
    struct Batch {
        Page page;
        /// In whole pixels from the top left.
        Rect clip;
        std::vector<PixelVertex> vertices;
        std::vector<int> indices;
    };

    /// How the world is carried onto the target, and the part of the target that may be drawn on.
    struct Projection {
        Transform toPixels;
        Rect clip;

        /// The same, drawing only inside a rectangle of the world.
        Projection Within(const Rect& worldRect) const;
    };

    /// Empties the list, keeping its memory, for a target of this size that shows this part of the world.
    void Begin(Vec2 pixelSize, const Rect& worldRect);

    // Shapes are given in a space that `world` carries into the world. What cannot be seen is dropped.

    /// The whole picture, stretched over `rect`. An empty sprite draws nothing.
    void AddSprite(Sprite sprite, const Transform& world, const Rect& rect, Color color, Blend blend = Blend::Normal);
    /// A part of the picture, given as shares of its size from the bottom left.
    void AddSpritePart(Sprite sprite, const Rect& part, const Transform& world, const Rect& rect, Color color,
                       Blend blend = Blend::Normal);
    /// `uv.min` goes to the top left corner of `rect`.
    void AddQuad(Page page, const Rect& uv, const Transform& world, const Rect& rect, Color color,
                 Blend blend = Blend::Normal);
    /// Three indices a triangle. A sprite's page is `{sprite->page}`.
    void AddMesh(Page page, const Transform& world, std::span<const Vertex> vertices, std::span<const int> indices,
                 Blend blend = Blend::Normal);

    bool IsVisible(const Transform& world, const Rect& rect) const;
    /// How many pixels of the target a unit of that space covers.
    float PixelScale(const Transform& world) const;

    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
    Vec2 PixelSize() const { return pixelSize; }

    Projection projection;

private:
    static constexpr int columns = 64;
    static constexpr int rows = 36;

    /// Null when `bounds` lies outside the clip.
    Batch* BatchFor(Page page, const Rect& bounds);
    size_t FindOrOpenBatch(Page page, size_t earliest);

    std::vector<Batch> batches;
    size_t batchCount = 0;
    Vec2 pixelSize{1, 1};
    /// The last batch that draws on each cell of a grid over the target.
    std::array<std::array<uint16_t, columns>, rows> topBatch{};
};

}  // namespace ember
