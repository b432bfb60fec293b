#include "engine/graphics/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/graphics/text/typeface.h"

namespace ember {
namespace {

// As shares of the font size. The baseline puts both capitals and Han characters in the middle of their line.
constexpr float lineHeight = 1.25f;
constexpr float baselineDepth = 1.0f;
/// A last line narrower than this share of the width reads as left behind.
constexpr float lonelyShare = 1.0f / 3;
/// The words that the line before gives it at most: enough to keep a short word with the next, and few enough that a
/// last line of a few narrow words does not take half the text.
constexpr int mostWordsGiven = 2;

bool IsBlank(char32_t code) {
    return code <= ' ' || code == 0x3000;
}

/// Ends a clause or a sentence, and so a phrase. A closing bracket does not: the particle after it is still its
/// phrase's, as in 「飛剣」を.
bool EndsClause(char32_t code) {
    return std::u32string_view(U"、。，！？：；").find(code) != std::u32string_view::npos;
}

/// Whether the language lets a line end after `letter`, where Unicode allows it. `marksPhrases`: the text marks the
/// ends of its phrases with zero width spaces, so a line ends only there, at a blank or at the end of a clause.
bool EndsLineIn(Language language, const Letter& letter, bool marksPhrases) {
    if (letter.breakMark || IsBlank(letter.code)) return true;
    switch (language) {
        // Japanese is read in phrases.
        case Language::Japanese: return EndsClause(letter.code);
        // Unicode lets Korean break between any two syllables, but it is read in words.
        case Language::Korean: return false;
        // Chinese may break between any two characters, unless the text says where its words end.
        case Language::ChineseSimplified:
        case Language::ChineseTraditional: return !marksPhrases || EndsClause(letter.code);
        default: return true;
    }
}

/// Finds where lines may end.
class LineBreaker {
public:
    using Break = TextLayout::Break;

    LineBreaker() { init_linebreak(); }

    void Mark(const std::vector<Letter>& letters, Language language, std::vector<Break>& breaks) {
        codes.clear();
        for (const Letter& letter : letters) codes.push_back(letter.code);
        unicode.resize(codes.size());
        const std::string code(languageCodes[static_cast<size_t>(language)]);
        set_linebreaks_utf32(codes.data(), codes.size(), code.c_str(), unicode.data());

        breaks.clear();
        const bool marksPhrases = std::ranges::any_of(letters, &Letter::breakMark);
        for (size_t i = 0; i < letters.size(); ++i) {
            if (unicode[i] == LINEBREAK_MUSTBREAK) {
                breaks.push_back(Break::Must);
            } else if (letters[i].breakMark || unicode[i] == LINEBREAK_ALLOWBREAK) {
                breaks.push_back(EndsLineIn(language, letters[i], marksPhrases) ? Break::May : Break::InLongWord);
            } else {
                breaks.push_back(Break::Never);
            }
        }
    }

private:
    std::vector<utf32_t> codes;
    std::string unicode;
};

}  // namespace

void TextLayout::SetText(std::string_view text, Typeface& face, Language language) {
    ParseRichText(text, letters);
    App<LineBreaker>().Mark(letters, language, breaks);
    advances.clear();
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t next = i + 1 < letters.size() ? letters[i + 1].code : 0;
        advances.push_back(letters[i].code < ' ' ? 0 : face.Advance(letters[i].code, next));
    }
}

void TextLayout::Arrange(const Style& style) {
    glyphs.clear();
    for (size_t i = 0; i < letters.size(); ++i) {
        Letter letter = letters[i];
        letter.size = (letter.size > 0 ? letter.size : style.fontSize) * style.scale;
        glyphs.push_back({.letter = letter, .width = advances[i] * letter.size});
    }

    BreakLines(style);
    // A short last line, a word or two alone, reads as forgotten: the line before gives it company, a word at a time
    // while it is still short, when that takes no more lines.
    std::optional<size_t> kept;
    for (int given = 0; given < mostWordsGiven; ++given) {
        const std::optional<size_t> end = EndGivingCompany(style);
        if (!end) break;
        const size_t count = lines.size();
        BreakLines(style, *end);
        if (lines.size() > count) {
            BreakLines(style, kept);
            break;
        }
        kept = end;
    }
}

void TextLayout::BreakLines(const Style& style, std::optional<size_t> earlierEnd) {
    lines.clear();
    size = {0, 0};
    splitsWord = false;
    for (size_t first = 0; first < glyphs.size(); first = lines.back().end) {
        const size_t end = FindLineEnd(first, style.width);
        AddLine(first, earlierEnd && first < *earlierEnd && *earlierEnd < end ? *earlierEnd : end, style);
    }
}

std::optional<size_t> TextLayout::EndGivingCompany(const Style& style) const {
    if (!style.width || lines.size() < 2 || lines.back().width >= *style.width * lonelyShare) return std::nullopt;
    const Line& before = lines[lines.size() - 2];
    if (breaks[before.end - 1] == Break::Must) return std::nullopt;
    // The start of the last word of the line before, which keeps one of its own.
    for (size_t i = before.end - 1; i-- > before.first;) {
        if (breaks[i] == Break::May && !IsBlank(letters[i + 1].code)) return i + 1;
    }
    return std::nullopt;
}

size_t TextLayout::FindLineEnd(size_t first, std::optional<float> width) {
    size_t lastChance = first;
    size_t lastChanceInWord = first;
    float x = 0;
    for (size_t i = first; i < glyphs.size(); ++i) {
        x += glyphs[i].width;
        if (width && x > *width && i > first && !IsBlank(letters[i].code)) {
            if (lastChance > first) return lastChance;
            splitsWord = true;
            return lastChanceInWord > first ? lastChanceInWord : i;
        }
        switch (breaks[i]) {
            case Break::Must: return i + 1;
            case Break::May: lastChance = lastChanceInWord = i + 1; break;
            case Break::InLongWord: lastChanceInWord = i + 1; break;
            case Break::Never: break;
        }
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
