/*
 * Computes MD5, SHA-256 and CRC-32 sums and converts Base64 both ways, using OpenSSL and zlib.
 * Both hexadecimal digests share a helper that throws when the algorithm is unavailable, whereas
 * malformed Base64 gives an empty optional. Nothing is kept between calls, so the caller carries a
 * running CRC.
 */
#include "engine/core/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <span>
#include <stdexcept>

namespace ember {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// `name` says which digest the failure concerns.
std::string DigestHex(std::string_view bytes, const EVP_MD* kind, const char* name) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (!kind || !EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr)) {
        throw std::runtime_error(fmt::format("this system's OpenSSL does not offer {}", name));
    }
    std::string hex;
    // The buffer fits the longest digest, so only the first `size` bytes count.
    for (const unsigned char byte : std::span(digest).first(size)) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_md5(), "MD5");
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_sha256(), "SHA-256");
}

uint32_t Crc32(std::string_view bytes, uint32_t previous) {
    return static_cast<uint32_t>(crc32_z(previous, Bytes(bytes), bytes.size()));
}

std::string EncodeBase64(std::string_view bytes) {
    // Each started group of three bytes takes four digits, and EVP_EncodeBlock also writes a
    // closing zero byte. Four bytes need 6 / 3 * 4 + 1 = 9; the returned length, 8, leaves the
    // zero out.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();
    // OpenSSL would read padding in the middle as zeros, and skip some other marks at the end.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // One digit over a multiple of four carries just six bits, too few for a byte.
    if (digits.size() % 4 == 1 || digits.find_first_not_of(alphabet) != std::string::npos) return std::nullopt;

    // Taken before the padding returns, because OpenSSL decodes padding as zero bytes: three
    // digits hold 9 / 4 = 2 bytes, though the decoder writes three. The last resize cuts off the
    // surplus.
    const size_t length = digits.size() * 3 / 4;
    digits.resize((digits.size() + 3) / 4 * 4, '=');
    std::string bytes(digits.size(), '\0');
    EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), static_cast<int>(digits.size()));
    bytes.resize(length);
    return bytes;
}

}  // namespace ember
