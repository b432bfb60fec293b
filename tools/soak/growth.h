#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace ember {

/// A quantity sampled through a run, which may swing and may rise at first, but must level off.
class Growth {
public:
    /// `slack` is a rise too small to mean anything.
    explicit Growth(size_t slack) : slack(slack) {}

    void Add(size_t sample) { samples.push_back(sample); }
    /// The median of each quarter of the run.
    std::array<size_t, 4> Quarters() const;
    /// The first quarter is left to the screens and caches that are filled on first use.
    bool KeepsGrowing() const;

private:
    size_t slack;
    std::vector<size_t> samples;
};

}  // namespace ember
