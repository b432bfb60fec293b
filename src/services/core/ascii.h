#pragma once

#include <string>
#include <string_view>

namespace ember {

/// Changes only the letters a to z, so the result is the same in every locale.
inline std::string AsciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return AsciiUpper(a) == AsciiUpper(b);
}

/// True for the bytes after the first of a UTF-8 character.
constexpr bool IsContinuationByte(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace ember
