/*
 * Converts between raw bytes, hexadecimal digits and UTF-8 text, and makes the MD5 digests that
 * name and key the configuration files. Both UTF-8 readers walk their input with one strict
 * decoder and differ in how they treat a bad byte: one replaces it, the other gives up.
 */
#include "services/cipher/vx_convert_utils.h"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/core/digest.h"
#include "engine/core/strings.h"
#include "services/core/ascii.h"

namespace ember {
namespace {

/// The UTF-8 character that `bytes` begin with; a length of 0 when they begin with none.
struct Character {
    char32_t code = 0;
    size_t length = 0;
};

// `bytes` must not be empty. The leading one bits of the first byte give the length, and each
// further byte adds six bits: E2 82 AC has three, so 2, then 0x82, then 0x20AC.
Character ReadCharacter(std::string_view bytes) {
    constexpr std::array<uint32_t, 5> leastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<uint8_t>(bytes.front());
    const auto length = static_cast<size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > bytes.size()) return {};

    char32_t code = lead & (0x7FU >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if (!IsContinuationByte(byte)) return {};
        code = code << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses a character written in more bytes than it needs, such as C0 80 for 0, as well as
    // surrogates and codes beyond Unicode's end.
    if (code < leastOfLength[length] || code > 0x10FFFF || isSurrogate) return {};
    return {code, length};
}

}  // namespace

std::string VxConvertUtils::BytesToHexString(std::string_view bytes, bool isUpperCase) {
    const std::string_view digits = isUpperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string hex;
    // Where `char` is signed the shift drags the sign along, and the mask cuts it off: 0xAF is
    // -81, shifted -6, masked 10.
    for (const char byte : bytes) hex += {digits[(byte >> 4) & 15], digits[byte & 15]};
    return hex;
}

std::string VxConvertUtils::HexStringToBytes(std::string_view hexString) {
    if (IsSpace(hexString)) return {};
    // "abc" becomes "0ABC" and so the bytes 0A BC. The capitals are needed because `HexToDec`
    // refuses small letters.
    const std::string digits = std::string(hexString.size() % 2, '0') + AsciiUpper(hexString);
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(HexToDec(digits[i]) * 16 + HexToDec(digits[i + 1]));
    return bytes;
}

bool VxConvertUtils::IsSpace(std::string_view text) {
    return Trim(text).empty();
}

int VxConvertUtils::HexToDec(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    throw std::invalid_argument("the text is not hexadecimal");
}

std::string VxConvertUtils::BytesToText(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const size_t length = ReadCharacter(bytes).length;
        text += length > 0 ? bytes.substr(0, length) : "\uFFFD";
        // A bad byte is skipped alone, so reading resumes at the very next one. A cut-off E2 82
        // therefore yields two replacement characters.
        bytes.remove_prefix(length > 0 ? length : 1);
    }
    return text;
}

std::optional<std::u32string> VxConvertUtils::TextToCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Character character = ReadCharacter(text);
        if (character.length == 0) return std::nullopt;
        characters += character.code;
        text.remove_prefix(character.length);
    }
    return characters;
}

std::string VxConvertUtils::AsciiMd5(std::string_view text) {
    std::string ascii;
    for (const char byte : text) {
        // Dropping the continuation bytes leaves one "?" for each character, not for each byte: C3
        // A9 counts as a single "?".
        if (!IsContinuationByte(byte)) ascii += (byte & 0x80) != 0 ? '?' : byte;
    }
    return Md5Hex(ascii);
}

}  // namespace ember
