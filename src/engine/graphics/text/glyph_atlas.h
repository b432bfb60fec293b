#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/graphics/drawing/page.h"
#include "engine/graphics/text/typeface.h"

namespace ember {

/// The letters that have been drawn so far, packed on pages: `App<GlyphAtlas>()`.
///
/// Each is painted at one of a few sizes, somewhat above the one it is shown at. So it stays sharp wherever it stands
/// between pixels, and a text that grows or shrinks adds only a few pictures.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a blank.
        PaintedPage* page = nullptr;
        Rect uv;
        /// Around the pen, in shares of the font size.
        Rect rect;
    };

    /// For a letter shown `pixels` high. `outline` is a share of that size. The result is good for this frame.
    const Glyph& Find(Typeface& face, char32_t code, float pixels, float outline);
    size_t GlyphCount() const { return glyphs.size(); }

private:
    struct Key {
        Typeface* face;
        char32_t code;
        int size;
        int outline;

        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const { return key.code ^ (key.size << 16) ^ (size_t(key.outline) << 24); }
    };
    /// A row of glyphs of about one height.
    struct Shelf {
        size_t page;
        int top;
        int height;
        int used = 0;
    };

    void StartOverIfCrowded();
    Glyph Pack(const GlyphPicture& picture, int size);
    Shelf& ShelfFor(glm::ivec2 size);

    std::unordered_map<Key, Glyph, Hash> glyphs;
    std::deque<PaintedPage> pages;
    std::vector<Shelf> shelves;
    int64_t frame = 0;
};

}  // namespace ember
