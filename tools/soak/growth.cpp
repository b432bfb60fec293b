/*
 * Cuts the samples, in the order they came, into four equal runs and judges growth by the medians
 * of the last three.
 */
#include "soak/growth.h"

#include <algorithm>

namespace ember {

std::array<size_t, 4> Growth::Quarters() const {
    std::array<size_t, 4> medians{};
    std::vector<size_t> sorted = samples;
    // Ten samples give runs of 2, and the last two samples are left out.
    const auto length = std::ssize(sorted) / std::ssize(medians);
    if (length == 0) return medians;
    auto begin = sorted.begin();
    for (size_t& median : medians) {
        std::sort(begin, begin + length);
        median = begin[length / 2];
        begin += length;
    }
    return medians;
}

bool Growth::KeepsGrowing() const {
    const std::array<size_t, 4> quarters = Quarters();
    return quarters[2] > quarters[1] + slack && quarters[3] > quarters[2] + slack;
}

}  // namespace ember
