#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"

namespace ember {

/// The value of an analytics parameter or property, which keeps its type.
class EventValue {
public:
    using Variant = std::variant<std::string, int64_t, float, double, bool, LocalTime>;

    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    EventValue(const char* text) : value(std::string(text)) {}
    EventValue(bool flag) : value(flag) {}
    template <std::integral T>
    EventValue(T number) : value(SaturatingAdd(int64_t{0}, number)) {}
    EventValue(float number) : value(number) {}
    EventValue(double number) : value(number) {}
    EventValue(LocalTime date) : value(date) {}

    const Variant& Get() const { return value; }
    /// The form for a service that takes only texts.
    std::string Text() const;

private:
    Variant value;
};

/// Named values in the order in which they were added. No name occurs twice.
class EventParams {
public:
    using Pair = std::pair<std::string, EventValue>;

    EventParams() = default;
    EventParams(std::initializer_list<Pair> pairs);

    /// Adds the pair, or replaces the value that the name has.
    void Set(std::string_view name, EventValue value);
    void SetAll(const EventParams& others);
    /// Adds those of `others` whose names are not taken.
    void AddMissing(const EventParams& others);
    const EventValue* Find(std::string_view name) const;

    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }

private:
    std::vector<Pair> pairs;
};

}  // namespace ember
