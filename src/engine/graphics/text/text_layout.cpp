#include "engine/graphics/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/core/lifetime.h"
#include "engine/graphics/text/typeface.h"

namespace ember {
namespace {

// As shares of the font size. The baseline puts both capitals and Han characters in the middle of their line.
constexpr float lineHeight = 1.25f;
constexpr float baselineDepth = 1.0f;

bool IsHangul(char32_t code) {
    return code >= 0xac00 && code <= 0xd7a3;
}

bool IsBlank(char32_t code) {
    return code <= ' ' || code == 0x3000;
}

/// Finds where lines may end.
class LineBreaker {
public:
    LineBreaker() { init_linebreak(); }

    void Mark(const std::vector<Letter>& letters, std::string& breaks) {
        codes.clear();
        for (const Letter& letter : letters) codes.push_back(letter.code);
        breaks.resize(codes.size());
        set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

        // Unicode lets Korean break between any two syllables, but it reads better broken at its blanks.
        for (size_t i = 0; i + 1 < codes.size(); ++i) {
            if (!IsBlank(codes[i]) && IsHangul(codes[i + 1])) breaks[i] = LINEBREAK_NOBREAK;
        }
    }

private:
    std::vector<utf32_t> codes;
};

}  // namespace

void TextLayout::SetText(std::string_view text, Typeface& face) {
    ParseRichText(text, letters);
    App<LineBreaker>().Mark(letters, breaks);
    advances.clear();
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t next = i + 1 < letters.size() ? letters[i + 1].code : 0;
        const bool takesNoRoom = letters[i].code < ' ' || letters[i].code == breakMark;
        advances.push_back(takesNoRoom ? 0 : face.Advance(letters[i].code, next));
    }
}

void TextLayout::Arrange(const Style& style) {
    glyphs.clear();
    for (size_t i = 0; i < letters.size(); ++i) {
        Letter letter = letters[i];
        letter.size = (letter.size > 0 ? letter.size : style.fontSize) * style.scale;
        glyphs.push_back({.letter = letter, .width = advances[i] * letter.size});
    }

    lines.clear();
    size = {0, 0};
    splitsWord = false;
    for (size_t first = 0; first < glyphs.size(); first = lines.back().end) {
        AddLine(first, FindLineEnd(first, style.width), style);
    }
}

size_t TextLayout::FindLineEnd(size_t first, std::optional<float> width) {
    size_t lastChance = first;
    float x = 0;
    for (size_t i = first; i < glyphs.size(); ++i) {
        x += glyphs[i].width;
        if (width && x > *width && i > first && !IsBlank(letters[i].code)) {
            splitsWord |= lastChance == first;
            return lastChance == first ? i : lastChance;
        }
        if (breaks[i] == LINEBREAK_MUSTBREAK) return i + 1;
        if (breaks[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
    }
    return glyphs.size();
}

void TextLayout::AddLine(size_t first, size_t end, const Style& style) {
    Line line{first, end};
    float x = 0;
    float tallest = 0;
    for (size_t i = first; i < end; ++i) {
        glyphs[i].x = x;
        x += glyphs[i].width;
        tallest = std::max(tallest, glyphs[i].letter.size);
        // The blanks at which a line is broken take no room, but those that end the text do.
        if (!IsBlank(letters[i].code) || (end == glyphs.size() && !style.width)) line.width = x;
    }

    const float top = lines.empty() ? 0 : size.y + tallest * lineHeight * (style.lineSpacing - 1);
    line.baseline = top + tallest * baselineDepth;
    size = {std::max(size.x, line.width), top + tallest * lineHeight};
    lines.push_back(line);
}

}  // namespace ember
