#pragma once

#include <string>
#include <string_view>

namespace ember {

enum class Language { English, ChineseSimplified, ChineseTraditional, Japanese, Korean };

/// English until it is set.
Language CurrentLanguage();
void SetLanguage(Language language);

bool HasTerm(std::string_view key);
/// The term in the current language; empty when there is no such term.
std::string Translate(std::string_view key);

}  // namespace ember
