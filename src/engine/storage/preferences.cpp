/*
 * Keeps numbers as text in the store: the typed setters format their value and go through
 * SetString, and the typed getters parse what GetString finds.
 */
#include "engine/storage/preferences.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"

namespace ember {

int Preferences::GetInt(std::string_view key, int fallback) {
    // A missing key comes back as empty text, which holds no number, so it ends at the fallback.
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ParseNumber<float>(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return store.Get(key).value_or(std::string(fallback));
}

bool Preferences::SetInt(std::string_view key, int value) {
    return SetString(key, ToText(value));
}

bool Preferences::SetFloat(std::string_view key, float value) {
    return SetString(key, fmt::format("{}", value));  // As many digits as it takes to read the same float back.
}

}  // namespace ember
