/*
 * Turns attribute text into typed values, and splits the list of names that the FIELDS macro
 * passes along. The overloads report bad text through their result; some overwrite the value even
 * then, so callers must check it.
 */
#include "engine/core/fields.h"

#include <array>

namespace ember {
namespace {

/// Reads up to four numbers and gives their count; 0 when `text` holds anything else.
size_t ParseFloats(std::string_view text, std::array<float, 4>& values) {
    size_t count = 0;
    for (std::string_view word; !(word = TakeWord(text)).empty(); ++count) {
        // A fifth number fails just as a malformed one does, and empty text also ends with a count
        // of 0.
        if (count == values.size() || !ParseField(word, values[count])) return 0;
    }
    return count;
}

}  // namespace

bool ParseField(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseField(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseField(std::string_view text, Vec2& value) {
    std::array<float, 4> numbers{};
    const size_t count = ParseFloats(text, numbers);
    // A single number serves both axes: "3" gives (3, 3).
    value = {numbers[0], numbers[count == 1 ? 0 : 1]};
    return count == 1 || count == 2;
}

bool ParseField(std::string_view text, Insets& value) {
    std::array<float, 4> numbers{};
    const size_t count = ParseFloats(text, numbers);
    if (count == 0 || count == 3) return false;
    // The remainder repeats a short list: "8 4" gives left 8, top 4, right 8, bottom 4.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    return true;
}

bool ParseField(std::string_view text, Color& value) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return false;
    // Without an opacity the colour is opaque: #FF8000 becomes ff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
    return true;
}

std::string_view FieldVisitor::TakeName(std::string_view& names) {
    // The preprocessor joins the names with commas and at most one blank.
    if (names.starts_with(' ')) names.remove_prefix(1);
    const std::string_view name = names.substr(0, names.find(','));
    // The comma goes too; the last name has none, hence the minimum.
    names.remove_prefix(std::min(names.size(), name.size() + 1));
    return name;
}

}  // namespace ember
