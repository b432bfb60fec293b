#pragma once

#include <cstdint>

namespace ember {

/// The one source of chance. A seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Int(int min, int max);
    float Float(float min, float max);
    /// A stream of its own, for what is only seen, so that looks never change a roll of the rules.
    Random Fork(uint64_t purpose) const;

private:
    uint64_t state;
};

/// Draws from the run's `Random`. The integer range excludes `max`.
int RandomInt(int min, int max);
float RandomFloat(float min, float max);

}  // namespace ember
