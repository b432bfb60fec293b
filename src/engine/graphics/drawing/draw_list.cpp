/*
 * Turns sprites and meshes into triangles in pixels, grouped into batches that share a page and a
 * clip. Begin comes first in a frame, as it sets the projection and empties the list. Each shape
 * is then carried to pixels, and BatchFor picks a batch from its bounds, to which the corners and
 * indices are appended. The grid topBatch holds the last batch over each cell, which keeps a shape
 * from joining a batch that is drawn before something it should cover.
 */
#include "engine/graphics/drawing/draw_list.h"

#include <algorithm>

namespace ember {
namespace {

/// Not-a-number gives 0.
uint8_t ToByte(float share) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and far cheaper than lround for every vertex.
    return share > 0 ? static_cast<uint8_t>(std::min(share, 1.0f) * 255 + 0.5f) : 0;
}

// Half-opaque white becomes 128, 128, 128, 128 in the normal blend and 128, 128, 128, 0 in the
// additive one.
std::array<uint8_t, 4> Premultiplied(Color color, Blend blend) {
    const float alpha = std::min(color.a, 1.0f);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(blend == Blend::Additive ? 0 : alpha)};
}

Vec2 Rounded(Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}

}  // namespace

DrawList::Projection DrawList::Projection::Within(const Rect& worldRect) const {
    const Rect pixels = toPixels.Bounds(worldRect);
    // Cut by the present clip, so nested clips can only shrink. Edges at 10.4 and 20.6 become 10
    // and 21.
    return {toPixels, clip.Intersection({Rounded(pixels.min), Rounded(pixels.max)})};
}

void DrawList::Begin(Vec2 size, const Rect& worldRect) {
    pixelSize = size;
    // Only the count is reset. The old batches stay in the vector, and FindOrOpenBatch empties
    // each one as it takes it up again.
    batchCount = 0;
    topBatch = {};
    const Vec2 scale = size / worldRect.Size();
    // World y points up and pixel y down, hence the minus. When a 200 by 100 target shows x from 0
    // to 20 and y from 0 to 10, the world point (0, 10) lands on pixel (0, 0) and (5, 0) on (50,
    // 100).
    projection.toPixels = {{scale.x, 0}, {0, -scale.y}, {-worldRect.min.x * scale.x, worldRect.max.y * scale.y}};
    projection.clip = {{0, 0}, size};
}

void DrawList::AddSprite(Sprite sprite, const Transform& world, const Rect& rect, Color color, Blend blend) {
    if (sprite) AddQuad({sprite->page}, sprite->uv, world, rect, color, blend);
}

void DrawList::AddSpritePart(Sprite sprite, const Rect& part, const Transform& world, const Rect& rect, Color color,
                             Blend blend) {
    if (!sprite) return;
    // Shares count from the bottom, while a quad's uv.min belongs to its top left corner, so the
    // part's upper edge goes into the first point.
    const Rect uv{SpriteUv(sprite, {part.min.x, part.max.y}), SpriteUv(sprite, {part.max.x, part.min.y})};
    AddQuad({sprite->page}, uv, world, rect, color, blend);
}

void DrawList::AddQuad(Page page, const Rect& uv, const Transform& world, const Rect& rect, Color color, Blend blend) {
    // Colours are multiplied by alpha, so at 0 neither blend would show anything.
    if (color.a <= 0) return;
    const Transform toPixels = projection.toPixels * world;
    Batch* batch = BatchFor(page, toPixels.Bounds(rect));
    if (!batch) return;

    const int first = static_cast<int>(batch->vertices.size());
    const auto bytes = Premultiplied(color, blend);
    batch->vertices.push_back({toPixels.Point({rect.min.x, rect.max.y}), bytes, uv.min});
    batch->vertices.push_back({toPixels.Point(rect.max), bytes, {uv.max.x, uv.min.y}});
    batch->vertices.push_back({toPixels.Point({rect.max.x, rect.min.y}), bytes, uv.max});
    batch->vertices.push_back({toPixels.Point(rect.min), bytes, {uv.min.x, uv.max.y}});
    // The corners run top left, top right, bottom right, bottom left, and both triangles share the
    // diagonal from 0 to 2. Indices count from the start of the batch, so they are shifted by the
    // vertices already in it.
    for (const int corner : {0, 1, 2, 0, 2, 3}) batch->indices.push_back(first + corner);
}

void DrawList::AddMesh(Page page, const Transform& world, std::span<const Vertex> vertices,
                       std::span<const int> indices, Blend blend) {
    if (indices.empty()) return;
    // Indices must refer to the given vertices, so having any index means there is a first vertex
    // to read.
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const auto& [at, uv, color] : vertices) {
        bounds.min = {std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)};
        bounds.max = {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)};
    }
    const Transform toPixels = projection.toPixels * world;
    Batch* batch = BatchFor(page, toPixels.Bounds(bounds));
    if (!batch) return;

    const int first = static_cast<int>(batch->vertices.size());
    for (const Vertex& vertex : vertices) {
        batch->vertices.push_back({toPixels.Point(vertex.position), Premultiplied(vertex.color, blend), vertex.uv});
    }
    for (const int index : indices) batch->indices.push_back(first + index);
}

bool DrawList::IsVisible(const Transform& world, const Rect& rect) const {
    return (projection.toPixels * world).Bounds(rect).Overlaps(projection.clip);
}

float DrawList::PixelScale(const Transform& world) const {
    const Transform toPixels = projection.toPixels * world;
    // The longer axis counts in a stretched space: axes of 2 and 3 pixels give 3.
    return std::max(Length(toPixels.right), Length(toPixels.up));
}

// The pointer holds only until the next call, since opening a batch may move the others.
DrawList::Batch* DrawList::BatchFor(Page page, const Rect& bounds) {
    const Rect seen = bounds.Intersection(projection.clip);
    if (seen.IsEmpty()) return nullptr;

    // On a 1280 by 720 target a cell is 20 pixels square, so bounds from (30, 10) to (50, 30)
    // cover columns 1 to 2 and rows 0 to 1.
    const Vec2 cellsPerPixel = Vec2{columns, rows} / pixelSize;
    const int left = static_cast<int>(seen.min.x * cellsPerPixel.x);
    const int top = static_cast<int>(seen.min.y * cellsPerPixel.y);
    // A shape that touches the right edge would give column 64, one past the last.
    const int right = std::min(static_cast<int>(seen.max.x * cellsPerPixel.x), columns - 1);
    const int bottom = std::min(static_cast<int>(seen.max.y * cellsPerPixel.y), rows - 1);

    // The latest batch in any cell the shape touches is the earliest it may join. A neighbour in
    // the same cell counts even without overlapping, which can cost an extra batch but keeps the
    // order right.
    uint16_t beneath = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) beneath = std::max(beneath, topBatch[y][x]);
    }
    const size_t index = FindOrOpenBatch(page, beneath);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) topBatch[y][x] = static_cast<uint16_t>(index);
    }
    return &batches[index];
}

size_t DrawList::FindOrOpenBatch(Page page, size_t earliest) {
    // The batch at earliest may itself be joined, because triangles within a batch are drawn in
    // the order they were added.
    for (size_t i = earliest; i < batchCount; ++i) {
        if (batches[i].page == page && batches[i].clip == projection.clip) return i;
    }
    // A batch left from an earlier frame is reused first, with the memory of its vectors.
    Batch& batch = batchCount < batches.size() ? batches[batchCount] : batches.emplace_back();
    batch.page = page;
    batch.clip = projection.clip;
    batch.vertices.clear();
    batch.indices.clear();
    return batchCount++;
}

}  // namespace ember
