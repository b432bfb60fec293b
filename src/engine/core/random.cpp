/*
 * Makes repeatable numbers from one 64-bit state that each draw moves on, so the order of draws
 * decides which value a caller gets.
 */
#include "engine/core/random.h"

#include "engine/core/lifetime.h"

namespace ember {

// SplitMix64. The standard distributions are avoided because their results differ between libraries.
uint64_t Random::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Int(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting: from -2000000000 to 2000000000 the distance is 4000000000, too
    // much for an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
    // A float holds 24 bits exactly, so unit runs from 0 to just below 1.
    const float unit = static_cast<float>(Next() >> 40) * 0x1p-24f;
    return min + (max - min) * unit;
}

Random Random::Fork(uint64_t purpose) const {
    // Draws from a temporary, so forking leaves this stream where it was.
    return Random(Random(state ^ purpose).Next());
}

int RandomInt(int min, int max) {
    return App<Random>().Int(min, max);
}

float RandomFloat(float min, float max) {
    return App<Random>().Float(min, max);
}

}  // namespace ember
