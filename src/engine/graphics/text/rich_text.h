#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ember {

/// U+200B ZERO WIDTH SPACE: marks where a line may break, and draws nothing.
inline constexpr char32_t breakMark = 0x200B;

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

}  // namespace ember
