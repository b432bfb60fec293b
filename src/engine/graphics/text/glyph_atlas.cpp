/*
 * Hands out pictures of letters, painting each one the first time it is asked for and packing it
 * on a shared page. Find rounds the size up to one of a few steps, looks the letter up and, if it
 * is new, has Pack copy it onto a shelf chosen by ShelfFor. When the pages have filled up, the
 * first call of a later frame empties them all, so results must not be kept from one frame to the
 * next.
 */
#include "engine/graphics/text/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"

namespace ember {
namespace {

constexpr glm::ivec2 pageSize{2048, 1024};
constexpr size_t pagesKept = 3;
/// The clear rim that a glyph fades into when it is sampled.
constexpr int rim = 1;

// A size of 20 wants 28 and gets 30; 100 wants 112 and gets just that. Beyond the largest step,
// the picture is stretched.
int PaintedSize(float pixels) {
    constexpr std::array sizes{16, 22, 30, 42, 58, 80, 112, 160, 224};
    // Small letters need the most to spare, and it costs the least there.
    const float wanted = std::max(pixels, std::min(pixels * 1.4f, pixels + 12));
    const auto enough = std::ranges::find_if(sizes, [&](int size) { return static_cast<float>(size) >= wanted; });
    return enough == sizes.end() ? sizes.back() : *enough;
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(Typeface& face, char32_t code, float pixels, float outline) {
    StartOverIfCrowded();
    const int size = PaintedSize(pixels);
    // In painted pixels, from 1 to half the size: at size 30, a share of 0.1 gives 3, and 0.01
    // still gives 1.
    const int band =
        outline > 0 ? std::clamp(Truncate<int>(outline * static_cast<float>(size) + 0.5f), 1, size / 2) : 0;
    const auto [entry, isNew] = glyphs.try_emplace({&face, code, size, band});
    // Blanks are stored too, so they are painted only once.
    if (isNew) entry->second = Pack(face.Paint(code, size, band), size);
    return entry->second;
}

/// Only before a frame's first letter, since that frame's earlier ones would lose their pictures.
void GlyphAtlas::StartOverIfCrowded() {
    if (std::exchange(frame, Time::Frame()) == Time::Frame() || shelves.empty()) return;
    if (shelves.back().page < pagesKept) return;
    glyphs.clear();
    shelves.clear();
    for (PaintedPage& page : pages) {
        // Pack never writes the rim around a picture, so old letters would show there if they were
        // not wiped.
        std::ranges::fill(page.opacity, 0);
        page.MarkChanged(0, page.height);
    }
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphPicture& picture, int size) {
    if (picture.opacity.empty()) return {};
    const glm::ivec2 cell = picture.size + 2 * rim;
    Shelf& shelf = ShelfFor(cell);
    const glm::ivec2 corner{std::exchange(shelf.used, shelf.used + cell.x), shelf.top};

    PaintedPage& page = pages[shelf.page];
    for (ptrdiff_t y = 0; y < picture.size.y; ++y) {
        std::copy_n(picture.opacity.begin() + y * picture.size.x, picture.size.x,
                    page.opacity.begin() + (corner.y + rim + y) * page.width + corner.x + rim);
    }
    page.MarkChanged(corner.y, corner.y + cell.y);

    // The offset is that of the picture's top left corner, with y upwards. An offset of 18 and a
    // height of 20 put the bottom at -2, and the rim lowers it to -3.
    const Vec2 bottomLeft(picture.offset.x - rim, picture.offset.y + rim - cell.y);
    const auto em = static_cast<float>(size);
    return {&page,
            {Vec2(corner) / Vec2(pageSize), Vec2(corner + cell) / Vec2(pageSize)},
            {bottomLeft / em, (bottomLeft + Vec2(cell)) / em}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(glm::ivec2 size) {
    // Rounds up to a multiple of 8, so that letters of nearly one height share a shelf: 33 becomes
    // 40.
    const int height = (size.y + 7) / 8 * 8;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + size.x <= pageSize.x) return shelf;
    }
    Shelf next{0, 0, height};
    if (!shelves.empty()) next = {shelves.back().page, shelves.back().top + shelves.back().height, height};
    if (next.top + height > pageSize.y) next = {next.page + 1, 0, height};
    // Pages outlive a fresh start, so one is added only when the shelves go past those already
    // there.
    if (next.page == pages.size()) pages.emplace_back(pageSize.x, pageSize.y);
    return shelves.emplace_back(next);
}

}  // namespace ember
