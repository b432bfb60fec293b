#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember::content_build {

/// Another program, run with no shell between.
class Command {
public:
    Command(std::initializer_list<std::string> words) : words(words) {}

    Command& Add(std::initializer_list<std::string> more);
    /// Adds each blank-separated word of `text`.
    Command& AddWords(std::string_view text);
    /// Gives what it printed. When it fails, throws that as a `ContentError` at this line of content/`source`.
    std::string Run(const std::string& source, int line) const;

private:
    std::vector<std::string> words;
};

}  // namespace ember::content_build
