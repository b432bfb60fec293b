#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// Between bytes and texts.
class VxConvertUtils {
public:
    static std::string BytesToHexString(std::string_view bytes, bool isUpperCase);
    /// An odd count of digits is read with a 0 in front. Throws `std::invalid_argument` for any other character.
    static std::string HexStringToBytes(std::string_view hexString);
    static bool IsSpace(std::string_view text);
    /// Knows only capitals. Throws `std::invalid_argument`.
    static int HexToDec(char digit);

    /// What is not UTF-8 becomes the replacement character.
    static std::string BytesToText(std::string_view bytes);
    /// The characters of a UTF-8 text; nothing when it is not UTF-8.
    static std::optional<std::u32string> TextToCharacters(std::string_view text);
    /// The lower-case MD5 of a text in which each character outside ASCII counts as "?".
    static std::string AsciiMd5(std::string_view text);
};

}  // namespace ember
