/*
 * Implements XXTEA over 32-bit words and wraps it for strings. Encryption packs the bytes into
 * words, appends the byte count as a last word and enciphers them all together; decryption
 * reverses this and checks that count against the number of words. The text variants add Base64
 * around the cipher or UTF-8 repair after it.
 */
#include "services/cipher/vx_xxtea.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/digest.h"
#include "services/cipher/vx_convert_utils.h"

namespace ember {
namespace {

constexpr uint32_t delta = 0x9E3779B9;

// Short data gets more rounds: 2 words take 32, and 53 or more take 6. A count of 0 would divide
// by zero, so callers turn away short input first.
uint32_t Rounds(size_t wordCount) {
    return static_cast<uint32_t>(6 + 52 / wordCount);
}

/// What a round adds to word `p`, from its two neighbours.
uint32_t Mix(std::span<const uint32_t> words, size_t p, uint32_t sum, const VxXXTEA::Key& key) {
    // The words form a ring. With three words and `p` 0, `y` is word 1 and `z` is word 2; adding
    // the size before subtracting keeps the index from wrapping below zero.
    const uint32_t y = words[(p + 1) % words.size()];
    const uint32_t z = words[(p + words.size() - 1) % words.size()];
    const uint32_t e = (sum >> 2) & 3;
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// The first byte goes lowest in its word, and the last word is filled up with zeros: 5 bytes make
// 2 words. The cast to `uint8_t` stops a negative `char` from setting the higher bits.
std::vector<uint32_t> Pack(std::string_view bytes) {
    std::vector<uint32_t> words((bytes.size() + 3) / 4);
    for (size_t i = 0; i < bytes.size(); ++i) words[i / 4] |= uint32_t{static_cast<uint8_t>(bytes[i])} << (i % 4 * 8);
    return words;
}

// `length` may be at most four times the number of words.
std::string Unpack(std::span<const uint32_t> words, size_t length) {
    std::string bytes(length, '\0');
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

VxXXTEA::Key FitKey(std::string_view bytes) {
    // The zeros set here remain wherever a short key has no bytes, and the cut to 16 keeps the
    // copy inside the array.
    VxXXTEA::Key key{};
    std::ranges::copy(Pack(bytes.substr(0, sizeof key)), key.begin());
    return key;
}

std::string ToUtf8(const std::optional<std::string>& plain) {
    if (!plain) throw std::invalid_argument("the data is damaged, or was enciphered with another key");
    return VxConvertUtils::BytesToText(*plain);
}

}  // namespace

void VxXXTEA::EncryptWords(std::span<uint32_t> words, const Key& key) {
    if (words.size() < 2) return;
    for (uint32_t round = 1; round <= Rounds(words.size()); ++round) {
        // Works in place, so each word is mixed with a left neighbour that this round has already
        // changed.
        for (size_t p = 0; p < words.size(); ++p) words[p] += Mix(words, p, round * delta, key);
    }
}

void VxXXTEA::DecryptWords(std::span<uint32_t> words, const Key& key) {
    if (words.size() < 2) return;
    for (uint32_t round = Rounds(words.size()); round > 0; --round) {
        // Rounds and words run exactly backwards, so that `Mix` sees the same neighbours as during
        // encryption and the subtraction cancels what was added.
        for (size_t p = words.size(); p > 0; --p) words[p - 1] -= Mix(words, p - 1, round * delta, key);
    }
}

std::string VxXXTEA::Encrypt(std::string_view data, std::string_view key) {
    if (data.empty()) return {};
    std::vector<uint32_t> words = Pack(data);
    // With the count appended, even one byte of data makes two words, the least that
    // `EncryptWords` will touch.
    words.push_back(static_cast<uint32_t>(data.size()));
    EncryptWords(words, FitKey(key));
    return Unpack(words, words.size() * 4);
}

std::optional<std::string> VxXXTEA::Decrypt(std::string_view data, std::string_view key) {
    // Mirrors `Encrypt`, and keeps `words.back()` below from being called on an empty vector.
    if (data.empty()) return std::string();
    std::vector<uint32_t> words = Pack(data);
    DecryptWords(words, FitKey(key));
    const size_t length = words.back();
    // Five bytes were sent as 2 data words and the count, so (5 + 3) / 4 must equal 3 - 1. This
    // check also keeps `Unpack` within the words.
    if ((length + 3) / 4 != words.size() - 1) return std::nullopt;
    return Unpack(words, length);
}

std::string VxXXTEA::EncryptToBase64String(std::string_view data, std::string_view key) {
    return EncodeBase64(Encrypt(data, key));
}

std::optional<std::string> VxXXTEA::DecryptBase64String(std::string_view base64, std::string_view key) {
    const std::optional<std::string> data = DecodeBase64(base64);
    // Text that is not Base64 throws, while a wrong length word comes back as an empty optional.
    if (!data) throw std::invalid_argument("the text is not Base64");
    return Decrypt(*data, key);
}

std::string VxXXTEA::DecryptToString(std::string_view data, std::string_view key) {
    return ToUtf8(Decrypt(data, key));
}

std::string VxXXTEA::DecryptBase64StringToString(std::string_view base64, std::string_view key) {
    return ToUtf8(DecryptBase64String(base64, key));
}

}  // namespace ember
