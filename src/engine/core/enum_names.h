#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ember {
namespace detail {

/// The compiler spells a member as "Scope::Name", and any other value as "(Scope)7".
template <auto value>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(": )") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class E, size_t... values>
constexpr auto MemberNames(std::index_sequence<values...>) {
    return std::array{MemberName<static_cast<E>(values)>()...};
}

template <class E>
inline constexpr auto memberNames = MemberNames<E>(std::make_index_sequence<32>{});

}  // namespace detail

/// The name of a member of a scoped enumeration whose values lie in 0 to 31; empty for any other value.
template <class E>
constexpr std::string_view EnumName(E value) requires std::is_enum_v<E> {
    const auto index = static_cast<size_t>(value);
    return index < detail::memberNames<E>.size() ? detail::memberNames<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (size_t i = 0; i < detail::memberNames<E>.size(); ++i) {
        if (!name.empty() && detail::memberNames<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

/// The number of members of an enumeration that counts from 0 without gaps.
template <class E>
inline constexpr int enumCount = [] {
    int count = 0;
    while (!EnumName(static_cast<E>(count)).empty()) ++count;
    return count;
}();

}  // namespace ember
