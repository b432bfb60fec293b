#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ember {

class Typeface;

/// One character with what the tags around it say.
struct Letter {
    char32_t code = 0;
    /// In canvas pixels; 0 is the text's own size.
    float size = 0;
    std::optional<Color> color;
};

/// Reads UTF-8 with `<color=#RRGGBB>`, `<size=#25>` and `<size="40">` tags. Anything else in brackets is plain text.
void ParseRichText(std::string_view text, std::vector<Letter>& letters);
std::string WithoutTags(std::string_view text);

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
        /// From the start of its line.
        float x = 0;
    };
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        /// Down from the top of the text.
        float baseline = 0;
    };

    void SetText(std::string_view text, Typeface& face);
    void Arrange(const Style& style);

    /// One for each letter, with its final size.
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 size{0, 0};
    /// A word was too long for a line, and had to be cut.
    bool splitsWord = false;

private:
    size_t FindLineEnd(size_t first, std::optional<float> width);
    void AddLine(size_t first, size_t end, const Style& style);

    std::vector<Letter> letters;
    /// For each letter: its width as a share of its size, and whether a line may end after it.
    std::vector<float> advances;
    std::string breaks;
};

}  // namespace ember
