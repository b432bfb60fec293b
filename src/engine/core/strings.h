#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// `text` with every `mark` replaced.
std::string Replace(std::string_view text, std::string_view mark, std::string_view replacement);
/// The parts between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// Takes the next run of non-blank characters off the front of `text`; empty when there is none.
std::string_view TakeWord(std::string_view& text);
std::string_view Trim(std::string_view text);

}  // namespace ember
