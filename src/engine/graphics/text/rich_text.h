#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ember {

/// One character with what the tags around it say.
struct Letter {
    char32_t code = 0;
    /// In canvas pixels; 0 is the text's own size.
    float size = 0;
    std::optional<Color> color;
    /// A zero width space followed it: a line may end here, whatever the language's rules say.
    bool breakMark = false;
};

/// Marks where a line may break in a script that has no blanks. It is no letter: it draws nothing and takes no room.
inline constexpr char32_t zeroWidthSpace = 0x200b;

/// Reads UTF-8 with `<color=#RRGGBB>`, `<size=#25>` and `<size="40">` tags. Anything else in brackets is plain text.
void ParseRichText(std::string_view text, std::vector<Letter>& letters);
/// The text as the player reads it: without tags or break marks.
std::string WithoutTags(std::string_view text);

}  // namespace ember
