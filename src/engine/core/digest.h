#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
/// Given the CRC of the bytes before, goes on from it, so that a large file can be taken a block at a time.
uint32_t Crc32(std::string_view bytes, uint32_t previous = 0);

std::string EncodeBase64(std::string_view bytes);
/// White space is skipped and the padding may be missing. Empty when the text is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace ember
