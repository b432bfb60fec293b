/*
 * Finds an installed bold font through fontconfig, opens it with SDL_ttf, and gives out letter
 * widths and pictures. `Typeface::Get` keeps one face for each pair of font and language and opens
 * it at first use. Widths are measured once at a large fixed size and cached as shares of the font
 * size, while pictures are rendered anew at each call. Both work on the same SDL_ttf font, whose
 * size and outline are shared state, so each calls `Select` before it touches a glyph.
 */
#include "engine/graphics/text/typeface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/lifetime.h"
#include "engine/graphics/window/surface.h"
#include "engine/language/language.h"

namespace ember {
namespace {

/// The fonts' own grid, at which whole pixels lose nothing.
constexpr int measuringSize = 1000;

/// Han characters are drawn differently in each region.
const char* RegionOf(Language language) {
    switch (language) {
        case Language::ChineseTraditional: return "TC";
        case Language::Japanese: return "JP";
        case Language::Korean: return "KR";
        default: return "SC";
    }
}

// Fontconfig answers with the nearest font when the family is missing, so this throws only when
// there is no match or the match names no file.
std::unique_ptr<Typeface> OpenInstalled(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>((family + ":bold").c_str())), FcPatternDestroy);
    // Both substitutions must come before the match: they fill in the configured aliases and the
    // defaults that it compares by.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    // Points into `match`, which therefore has to live until the typeface has been made.
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("No font is installed in place of " + family);
    }
    // A collection file holds several faces, and the index picks one; it stays 0 when the pattern
    // has none.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return std::make_unique<Typeface>(reinterpret_cast<const char*>(file), index);
}

struct Typefaces {
    std::map<std::pair<Font, Language>, std::unique_ptr<Typeface>> open;
};

// Printable ASCII without the blank, which also lets `Measure` put such a code into a single
// `char`.
bool IsKerned(char32_t code) {
    return code > ' ' && code < 0x7f;
}

uint8_t OpacityAt(const SDL_Surface& surface, int x, int y) {
    // The pitch is in bytes and a pixel takes 4; blended glyphs come as ARGB, with alpha in the
    // top byte.
    return static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24;
}

/// The part of `surface` that has ink on it. `pen` counts from the surface's top left.
GlyphPicture Trim(const SDL_Surface& surface, glm::ivec2 pen) {
    // Starts inside out, so that the first inked pixel sets both corners. `max` is exclusive, and
    // stays 0 when there is no ink.
    glm::ivec2 min{surface.w, surface.h};
    glm::ivec2 max{0, 0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (OpacityAt(surface, x, y) == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x + 1), y + 1};
        }
    }
    if (max.y == 0) return {};

    // With the pen at (2, 20) and the first ink at (3, 5), the offset is (1, 15): right of the pen
    // and above it, as y turns from down to up.
    GlyphPicture picture{max - min, {min.x - pen.x, pen.y - min.y}};
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) picture.opacity.push_back(OpacityAt(surface, x, y));
    }
    return picture;
}

}  // namespace

Typeface& Typeface::Get(Font font) {
    const Language language = CurrentLanguage();
    // The language is part of the key, so a change of language opens another face and leaves
    // references to the earlier ones valid. If opening throws, the entry stays null and the next
    // call tries again.
    std::unique_ptr<Typeface>& face = App<Typefaces>().open[{font, language}];
    if (!face)
        face =
            OpenInstalled(std::string(font == Font::Serif ? "Noto Serif CJK " : "Noto Sans CJK ") + RegionOf(language));
    return *face;
}

Typeface::Typeface(const std::string& file, int index) : contents(file), selectedSize(measuringSize) {
    if (TTF_Init() != 0) ThrowSdlError("start FreeType");
    const auto bytes = contents.Bytes();
    // SDL reads straight from the mapped bytes without copying them, so `contents` must outlive
    // `font`. The 1 hands the stream to SDL_ttf, which closes it with the font.
    font =
        TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, measuringSize, index);
    if (!font) ThrowSdlError("open the font " + file);
    // Glyphs are never shown pixel for pixel, so fitting them to a grid would only distort them.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
}

Typeface::~Typeface() {
    TTF_CloseFont(font);
    TTF_Quit();
}

bool Typeface::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(font, code) != 0;
}

float Typeface::Advance(char32_t code, char32_t next) {
    // Pairs that are not kerned share the entry for `next` 0, so a letter before a Han character
    // is measured just once.
    if (!IsKerned(code) || !IsKerned(next)) next = 0;
    const auto [entry, isNew] = advances.try_emplace(uint64_t{next} << 32 | code);
    if (isNew) entry->second = static_cast<float>(Measure(code, next)) / measuringSize;
    return entry->second;
}

int Typeface::Measure(char32_t code, char32_t next) {
    // `Paint` may have left another size or an outline behind.
    Select(measuringSize, 0);
    int advance = 0;
    TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    if (next == 0) return advance;

    // SDL_ttf applies these fonts' kerning only to whole strings. The blanks keep overhangs out of the widths.
    const auto width = [this](const std::string& letters) {
        int result = 0;
        TTF_SizeUTF8(font, (" " + letters + " ").c_str(), &result, nullptr);
        return result;
    };
    const std::string first(1, static_cast<char>(code));
    const std::string second(1, static_cast<char>(next));
    // What remains is the pair's kerning. With blanks of 200, letters of 600 and kerning of -50:
    // 1550 - 1000 - 1000 + 400 = -50, so the advance is 550, or 0.55 as a share.
    return advance + width(first + second) - width(first) - width(second) + width("");
}

GlyphPicture Typeface::Paint(char32_t code, int size, int outline) {
    Select(size, outline);
    // Negative when the letter reaches behind the pen. SDL_ttf then shifts it right to fit the
    // surface, and the pen handed to `Trim` moves along.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    const Surface surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    if (!surface) return {};
    // SDL_ttf adds the outline of both sides to the top and the right of its measures.
    return Trim(*surface, {std::max(0, -left) + outline, std::max(TTF_FontAscent(font), top) - outline});
}

/// Either change empties SDL_ttf's own cache, so neither is made without need.
void Typeface::Select(int size, int outline) {
    if (outline != TTF_GetFontOutline(font)) TTF_SetFontOutline(font, outline);
    if (size != selectedSize) TTF_SetFontSize(font, selectedSize = size);
}

}  // namespace ember
