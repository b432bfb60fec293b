/*
 * Lays out a text within its node, shrinks or resizes it to fit, and draws its letters from the
 * glyph atlas. The layout is made lazily: Layout compares the current settings with those it last
 * arranged and redoes only what has changed. Whatever reads the layout, its scale or its preferred
 * size has to go through Layout first. Fit works the other way round and gives the node the size
 * that the text prefers.
 */
#include "engine/graphics/text/text.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/lifetime.h"
#include "engine/graphics/drawing/draw_list.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/language/language.h"

namespace ember {
namespace {

/// Keeps a text that was given exactly its own width from wrapping on a rounding error.
constexpr float slack = 0.01f;
/// The share of the font size that is empty above and below a line, and so may lie outside the rectangle.
constexpr float leading = 0.25f;

}  // namespace

bool ParseField(std::string_view text, Font& value) {
    return ParseChoice(text, value, {"sans", "serif"});
}

bool ParseField(std::string_view text, TextFit& value) {
    return ParseChoice(text, value, {"none", "width", "height", "both"});
}

bool ParseField(std::string_view text, TextAlign& value) {
    constexpr std::string_view names[] = {"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                          "right",       "top-left", "top",          "top-right"};
    // Three names make a row, counted from the bottom: "left" is number 3, so row 1 and column 0,
    // a share of 0 across and 0.5 up. An unknown name is number 9, in row 3, and fails.
    const auto [row, column] = std::div(static_cast<int>(std::ranges::find(names, text) - names), 3);
    value.share = Vec2(column, row) * 0.5f;
    return row < 3;
}

void Text::OnBound() {
    // The scale is a size divided by this one.
    if (fontSize <= 0) throw std::invalid_argument("a text's fontSize must be above 0");
    if (term.empty()) return;
    if (!HasTerm(term)) throw std::invalid_argument("there is no term \"" + term + "\"");
    SetText(Translate(term));
}

void Text::SetText(std::string value) {
    if (value != text) {
        text = std::move(value);
        // No settings have a null face, so the next Layout takes in the new text.
        arranged.face = nullptr;
    }
    Fit();
}

Vec2 Text::PreferredSize() const {
    // Measured at the full font size, before any shrinking.
    Layout();
    return preferredSize;
}

float Text::DrawnFontSize() const {
    Layout();
    return fontSize * scale;
}

Rect Text::DrawnRect() const {
    const Rect box = GetNode().LocalRect();
    // A text larger than its box sticks out by its alignment: centred, 120 in 100 starts 10 before
    // the edge.
    const Vec2 corner = box.min + (box.Size() - DrawnSize()) * align.share;
    return {corner, corner + DrawnSize()};
}

Rect Text::OutlinedWorldRect() const {
    return GetNode().WorldTransform().Bounds(DrawnRect().Grown(outline));
}

bool Text::Overflows() const {
    Layout();
    return !Fits();
}

void Text::Fit() {
    if (fit == TextFit::None || !IsActive()) return;
    const Vec2 size = GetNode().Size();
    const Vec2 preferred = PreferredSize();
    GetNode().SetSize({fit == TextFit::Height ? size.x : preferred.x, fit == TextFit::Width ? size.y : preferred.y});
}

Text::Settings Text::CurrentSettings() const {
    Vec2 room = GetNode().Size();
    // A side that follows the text sets no limit. Otherwise the size that Fit gives the node would
    // change the settings again.
    if (fit == TextFit::Width || fit == TextFit::Both) room.x = 0;
    if (fit == TextFit::Height || fit == TextFit::Both) room.y = 0;
    // With a font size of 40, a minimum of 0 becomes 1, and one of 60 becomes 40, which means no
    // shrinking.
    const float smallest = shrink ? std::clamp(minSize, std::min(1.0f, fontSize), fontSize) : fontSize;
    return {&Typeface::Get(font), CurrentLanguage(), room, fontSize, smallest, lineSpacing, wrap};
}

const TextLayout& Text::Layout() const {
    const Settings settings = CurrentSettings();
    if (settings == arranged) return layout;
    if (settings.face != arranged.face || settings.language != arranged.language) {
        layout.SetText(text, *settings.face, settings.language);
    }
    // ArrangeToFit reads the room and the smallest size from here, so this comes first.
    arranged = settings;
    ArrangeToFit();
    return layout;
}

void Text::ArrangeToFit() const {
    const auto width = wrap && arranged.room.x > 0 ? std::optional(arranged.room.x + slack) : std::nullopt;
    scale = 1;
    layout.Arrange({fontSize, lineSpacing, width});
    preferredSize = layout.size;

    // Goes down a pixel at a time and ends exactly on the smallest size: from 40 to 38.5 it tries
    // 39 and then 38.5. A word split across lines is reason enough to go on. If even the last size
    // is too large, it stays, and Overflows tells.
    for (float size = fontSize; size > arranged.smallest && (layout.splitsWord || !Fits());) {
        size = std::max(arranged.smallest, size - 1);
        scale = size / fontSize;
        layout.Arrange({fontSize, lineSpacing, width, scale});
    }
}

bool Text::Fits() const {
    const Vec2 room = arranged.room;
    // At a font size of 40, a quarter is 10, so a height of 60 still fits in a room of 50.
    return (room.x <= 0 || layout.size.x <= room.x + slack) &&
           (room.y <= 0 || layout.size.y <= room.y + leading * fontSize * scale + slack);
}

void Text::Draw(DrawList& list, const DrawState& state) {
    if (text.empty() || Tint(state).a <= 0) return;
    // The text may stick out of its rectangle on any side, so the test adds its whole size all
    // round. This call also brings the layout up to date for DrawLetters.
    const Vec2 reach = Layout().size + outline;
    if (!list.IsVisible(state.world, {state.rect.min - reach, state.rect.max + reach})) return;

    // Every outline goes first, or each would cut into the letter before it.
    if (outline > 0) DrawLetters(list, state, true);
    DrawLetters(list, state, false);
}

void Text::DrawLetters(DrawList& list, const DrawState& state, bool asOutline) const {
    GlyphAtlas& atlas = App<GlyphAtlas>();
    const float pixelScale = list.PixelScale(state.world);
    const float alpha = Tint(state).a;

    layout.ForEachLetter(state.rect, align.share, ShownLetterCount(), [&](const Letter& letter, Vec2 pen) {
        // As a share of each letter's own size, the outline stays equally thick next to larger
        // letters: 2 is 0.05 of 40 and 0.1 of 20.
        const float band = asOutline ? outline * scale / letter.size : 0;
        const GlyphAtlas::Glyph& glyph = atlas.Find(*arranged.face, letter.code, letter.size * pixelScale, band);
        if (!glyph.page) return;
        Color ink = asOutline ? outlineColor : letter.color.value_or(color.WithAlpha(1));
        // An outline shows through a fading letter and would darken it, so it fades sooner.
        ink.a *= asOutline ? alpha * alpha : alpha;
        const Rect rect{pen + glyph.rect.min * letter.size, pen + glyph.rect.max * letter.size};
        list.AddQuad({.painted = glyph.page}, glyph.uv, state.world, rect, ink);
    });
}

size_t Text::ShownLetterCount() const {
    // Rounds to the nearest letter: half of 9 shows 5.
    return Truncate<size_t>(revealed * static_cast<float>(layout.glyphs.size()) + 0.5f);
}

std::vector<Rect> Text::LetterBoxes() const {
    std::vector<Rect> boxes;
    GlyphAtlas& atlas = App<GlyphAtlas>();
    Layout();
    layout.ForEachLetter(GetNode().LocalRect(), align.share, ShownLetterCount(), [&](const Letter& letter, Vec2 pen) {
        // Sizes here are the node's own, not screen pixels, which gives boxes in its local space.
        const GlyphAtlas::Glyph& glyph = atlas.Find(*arranged.face, letter.code, letter.size, 0);
        if (glyph.page) boxes.push_back({pen + glyph.rect.min * letter.size, pen + glyph.rect.max * letter.size});
    });
    return boxes;
}

}  // namespace ember
