#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// The one way from a float to an integer: toward zero, stopping at the type's limits. Not-a-number gives 0.
template <std::integral T, std::floating_point F>
constexpr T Truncate(F value) {
    using Limits = std::numeric_limits<T>;
    if (value != value) return 0;  // NOLINT(misc-redundant-expression)
    if (value >= static_cast<F>(Limits::max())) return Limits::max();
    if (value <= static_cast<F>(Limits::min())) return Limits::min();
    return static_cast<T>(value);
}

/// a + b, stopping at the limits of a's type. `b` may be of any integer type, and negative.
template <std::integral T, std::integral U>
constexpr T SaturatingAdd(T a, U b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T, std::integral U>
constexpr T SaturatingSub(T a, U b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T, std::integral U>
constexpr T SaturatingMul(T a, U b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// The number that the whole of `text` spells, in any locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// A float as a person would write it: seven significant digits, and no fraction when it is whole.
std::string ToText(float value);

template <std::integral T>
std::string ToText(T value) {
    return std::to_string(value);
}

}  // namespace ember
