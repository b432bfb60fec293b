#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/text/rich_text.h"
#include "engine/language/language.h"

namespace ember {

class Typeface;

/// Letters set in lines, in canvas pixels, whatever the size of the window.
class TextLayout {
public:
    struct Style {
        float fontSize = 0;
        float lineSpacing = 1;
        /// Lines are wrapped to this.
        std::optional<float> width;
        /// Multiplies every size.
        float scale = 1;
    };
    struct Glyph {
        Letter letter;
        /// Where the letter begins, from the start of its line.
        float x = 0;
        float width = 0;
    };
    /// Whether a line may end after a letter.
    enum class Break : char {
        Must,
        May,
        /// Only inside a word or phrase that is longer than a whole line.
        InLongWord,
        Never,
    };
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        /// Down from the top of the text.
        float baseline = 0;
    };

    /// Lines break by the rules of the language that the text is written in.
    void SetText(std::string_view text, Typeface& face, Language language);
    void Arrange(const Style& style);

    /// Calls `visit(letter, pen)` for the first `count` letters, aligned by shares in `rect`, with y up.
    template <class Visitor>
    void ForEachLetter(const Rect& rect, Vec2 align, size_t count, const Visitor& visit) const {
        const float top = rect.max.y - (rect.Size().y - size.y) * (1 - align.y);
        for (const Line& line : lines) {
            const float left = rect.min.x + (rect.Size().x - line.width) * align.x;
            for (size_t i = line.first; i < line.end && i < count; ++i) {
                if (glyphs[i].letter.code > ' ') visit(glyphs[i].letter, Vec2{left + glyphs[i].x, top - line.baseline});
            }
        }
    }

    /// One for each letter, with its final size.
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 size{0, 0};
    /// A word or phrase was too long for a line, and had to be cut.
    bool splitsWord = false;

private:
    /// `earlierEnd`: where the line that holds it ends instead.
    void BreakLines(const Style& style, std::optional<size_t> earlierEnd = std::nullopt);
    size_t FindLineEnd(size_t first, std::optional<float> width);
    /// Where the line before the last might end instead, giving its last word to a short last line.
    std::optional<size_t> EndGivingCompany(const Style& style) const;
    void AddLine(size_t first, size_t end, const Style& style);

    std::vector<Letter> letters;
    /// For each letter: its width as a share of its size.
    std::vector<float> advances;
    /// For each letter: whether a line may end after it.
    std::vector<Break> breaks;
};

}  // namespace ember
