/*
 * Cuts text into views of the caller's characters, which must outlive them; only Replace builds a
 * new string.
 */
#include "engine/core/strings.h"

namespace ember {
namespace {
constexpr std::string_view blanks = " \t\r\n";
}

std::string Replace(std::string_view text, std::string_view mark, std::string_view replacement) {
    std::string result;
    // An empty mark would be found at 0 for ever, so it skips the loop and the text comes back
    // unchanged. Replacements go straight to the result and are not searched again.
    for (size_t at = 0; !mark.empty() && (at = text.find(mark)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + mark.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        parts.push_back(text.substr(0, at));
    }
    // What follows the last separator is a part even when empty: "a,," gives "a", "" and "", and
    // empty text gives one empty part.
    parts.push_back(text);
    return parts;
}

std::string_view TakeWord(std::string_view& text) {
    text = Trim(text);
    const std::string_view word = text.substr(0, text.find_first_of(blanks));
    text.remove_prefix(word.size());
    return word;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace ember
