#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ember {

/// The XXTEA cipher with a trailing length word, as the configuration files and the server use it. Bytes and UTF-8
/// texts are both strings. A key is cut or padded with zeros to 16 bytes.
class VxXXTEA {
public:
    using Key = std::array<uint32_t, 4>;

    static std::string Encrypt(std::string_view data, std::string_view key);
    static std::string EncryptToBase64String(std::string_view data, std::string_view key);

    /// Empty when the length word is wrong, which is the only sign of a wrong key or of damage.
    static std::optional<std::string> Decrypt(std::string_view data, std::string_view key);
    /// Throws `std::invalid_argument` for a text that is not Base64.
    static std::optional<std::string> DecryptBase64String(std::string_view base64, std::string_view key);
    // These throw `std::invalid_argument` for anything that cannot be deciphered, and replace what is not UTF-8.
    static std::string DecryptToString(std::string_view data, std::string_view key);
    static std::string DecryptBase64StringToString(std::string_view base64, std::string_view key);

    /// The bare cipher. It leaves fewer than two words as they are.
    static void EncryptWords(std::span<uint32_t> words, const Key& key);
    static void DecryptWords(std::span<uint32_t> words, const Key& key);
};

}  // namespace ember
