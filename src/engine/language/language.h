#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ember {

enum class Language { English, ChineseSimplified, ChineseTraditional, Japanese, Korean };

/// In the order of `Language`. They are also the attributes of a term.
inline constexpr std::array<std::string_view, 5> languageCodes{"en", "zh-Hans", "zh-Hant", "ja", "ko"};

/// English until it is set.
Language CurrentLanguage();
void SetLanguage(Language language);

/// The locale that the environment asks for, such as "zh_TW.UTF-8".
std::string SystemLocale();
/// Takes the language from a locale or from one of `languageCodes`. Any other language gives English.
void SetLocale(std::string_view locale);
/// The ISO code of that locale's language, such as "de", also when there are no terms for it; "en" until it is set.
std::string LocaleLanguageCode();

bool HasTerm(std::string_view key);
/// The term in the current language; empty, and logged once, when there is no such term.
std::string Translate(std::string_view key);

}  // namespace ember
