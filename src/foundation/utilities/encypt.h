#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace ember {

/// A repeating byte mask. It hides bytes from a glance, and protects nothing.
class Encypt {
public:
    static constexpr std::array<uint8_t, 4> mask{0x5e, 0xb3, 0x17, 0xc8};

    /// A second call restores the bytes.
    static void DealData(std::span<uint8_t> fileData) {
        for (size_t i = 0; i < fileData.size(); ++i) fileData[i] ^= mask[i % mask.size()];
    }
};

}  // namespace ember
