#pragma once

#include <string_view>

namespace ember {

enum class Font { Sans, Serif };

/// "sans" or "serif".
bool ParseField(std::string_view text, Font& value);

}  // namespace ember
