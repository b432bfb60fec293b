/*
 * Keeps analytics parameters as a list of named, typed values and turns a value into text on
 * request. Changes either go through `Set` or check with `Find` first, which keeps names unique.
 * Lookups scan the list from the front.
 */
#include "platform/analytics/event_params.h"

#include <fmt/core.h>

#include <algorithm>

namespace ember {
namespace {

// Has an overload for each type in the variant, so no value is converted to another type on its
// way to text.
struct TextForm {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int64_t number) const { return ToText(number); }
    std::string operator()(float number) const { return ToText(number); }
    std::string operator()(double number) const { return fmt::format("{:.15g}", number); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const LocalTime& t) const {
        return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
    }
};

}  // namespace

std::string EventValue::Text() const {
    return std::visit(TextForm{}, value);
}

EventParams::EventParams(std::initializer_list<Pair> pairs) {
    // For a repeated name the last value wins, but it stays at the first one's position.
    for (const auto& [name, value] : pairs) Set(name, value);
}

void EventParams::Set(std::string_view name, EventValue value) {
    const auto found = std::ranges::find(pairs, name, &Pair::first);
    if (found == pairs.end()) {
        pairs.emplace_back(name, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void EventParams::SetAll(const EventParams& others) {
    for (const auto& [name, value] : others) Set(name, value);
}

void EventParams::AddMissing(const EventParams& others) {
    for (const Pair& pair : others) {
        if (!Find(pair.first)) pairs.push_back(pair);
    }
}

const EventValue* EventParams::Find(std::string_view name) const {
    const auto found = std::ranges::find(pairs, name, &Pair::first);
    // Points into the vector, so adding a pair later can leave it dangling.
    return found == pairs.end() ? nullptr : &found->second;
}

}  // namespace ember
