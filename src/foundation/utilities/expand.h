#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace ember {

class ScrollRect;

inline namespace QelUtilities {

/// The percentages, chances and rich-text tags that every rule uses.
class _Expand {
public:
    /// `percentage` percent of `value`.
    static float Amend(float value, float percentage) { return value / 100 * percentage; }
    static float Amend(int value, float percentage) { return Amend(static_cast<float>(value), percentage); }
    /// Truncated. A negative share wraps, so that adding it subtracts.
    static uint64_t Amend(uint64_t value, float percentage);
    /// `value` plus `percentage` percent of it, stopping at 0 and at the largest value.
    static uint64_t Amended(uint64_t value, float percentage);
    /// The product in single precision, truncated.
    static uint64_t Times(uint64_t value, float factor);

    /// True `value` times in a hundred. Only whole percents count.
    static bool RA(int value) { return RA(static_cast<float>(value)); }
    static bool RA(float value) { return static_cast<float>(RandomInt(1, 101)) <= value; }

    static std::string AddColor(std::string_view text, Color color);
    static std::string AddSize(std::string_view text, int size);

    /// The position that brings a child of a list of equal children into view.
    static float GetScrollViewNormalizedPositionOnlyOne(const ScrollRect& scrollRect, int currentChildIndex,
                                                        bool inverse, float pixelOffset);

    /// The items in random order, except that the first always ends up last.
    template <class T>
    static std::vector<T> RandomSort(const std::vector<T>& list) {
        std::vector<T> shuffled;
        for (const T& item : list) {
            shuffled.insert(shuffled.begin() + RandomInt(0, static_cast<int>(shuffled.size())), item);
        }
        return shuffled;
    }
};

}  // namespace QelUtilities

}  // namespace ember
