/*
 * Reads text with colour and size tags, either into styled letters or into the plain text. Both
 * functions walk the text from the front and first offer the rest to OpenTags, which takes a tag
 * off only if it understands all of it; otherwise the bracket is read like any other character.
 * Open tags lie on one stack per kind, and the innermost gives a letter its style.
 */
#include "engine/graphics/text/rich_text.h"

#include <linebreak.h>
// Needs the one above.
extern "C" {
#include <linebreakdef.h>
}

#include <algorithm>

#include "engine/core/fields.h"

namespace ember {
namespace {

/// Takes one UTF-8 character off the front. A stray byte gives the replacement character.
char32_t TakeCode(std::string_view& text) {
    constexpr char32_t replacement = 0xfffd;
    size_t length = 0;
    const utf32_t code = lb_get_next_char_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), &length);
    // A single byte counts only as ASCII. Whatever fails here costs one byte, so the text shrinks
    // with every call and the callers' loops end.
    const bool isWhole = length > 1 ? code <= 0x10ffff : length == 1 && code < 0x80;
    text.remove_prefix(isWhole ? length : 1);
    return isWhole ? code : replacement;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes a tag off the front of `text`, when it begins with one.
    bool Take(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        // Leaves the text untouched on failure. In "<b <color=red>" the first bracket fails with
        // all up to the ">", and the second is tried when its turn comes.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    Letter Style(char32_t code) const {
        return {code, sizes.empty() ? 0 : sizes.back(), colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    bool Apply(std::string_view tag) {
        // A closing tag with nothing to close is still taken, and so is not shown.
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);

        // Without an equals sign, the whole tag is the name and the value is empty.
        const size_t equals = std::min(tag.find('='), tag.size());
        std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);
        if (tag.substr(0, equals) == "color") return Open(colors, value);
        return tag.substr(0, equals) == "size" && Open(sizes, value.substr(value.starts_with('#') ? 1 : 0));
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::string_view text) {
        T value{};
        if (!ParseField(text, value)) return false;
        stack.push_back(value);
        return true;
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    // Separate stacks let tags of the two kinds overlap without closing each other.
    std::vector<Color> colors;
    std::vector<float> sizes;
};

}  // namespace

void ParseRichText(std::string_view text, std::vector<Letter>& letters) {
    letters.clear();
    for (OpenTags tags; !text.empty();) {
        if (tags.Take(text)) continue;
        const char32_t code = TakeCode(text);
        if (code != zeroWidthSpace) {
            letters.push_back(tags.Style(code));
        } else if (!letters.empty()) {
            // A break mark at the very start has no letter to hang on and is dropped.
            letters.back().breakMark = true;
        }
    }
}

std::string WithoutTags(std::string_view text) {
    constexpr std::string_view markBytes = "\u200b";  // The zero width space in UTF-8.
    std::string plain;
    for (OpenTags tags; !text.empty();) {
        if (tags.Take(text)) continue;
        if (text.starts_with(markBytes)) {
            text.remove_prefix(markBytes.size());
            continue;
        }
        // Byte by byte is enough, since no byte inside a longer UTF-8 character looks like a
        // bracket or the start of a mark.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace ember
