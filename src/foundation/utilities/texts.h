#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/language/language.h"

namespace ember {

/// The colour of a cost that the player cannot pay.
inline constexpr Color shortageColor = Color::FromBytes(195, 56, 22);

/// The term, with `value` in place of its "*".
std::string Term(std::string_view key, std::string_view value);
std::string Term(std::string_view key, int64_t value);

/// The term whose key holds a member's name, as "OreName_CopperOre" does.
template <class E>
std::string TermOf(std::string_view prefix, E member, std::string_view suffix = {}) {
    return Translate(std::string(prefix).append(EnumName(member)).append(suffix));
}

/// "120/3.4e4".
std::string OutOf(uint64_t part, uint64_t whole, std::string_view separator = "/");
/// "01:05:09". The hours have no limit.
std::string ClockText(int64_t seconds);

}  // namespace ember
