#pragma once

#include <stdexcept>
#include <string>

namespace ember {

/// A mistake in a file under content/, told as "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, int line, const std::string& problem)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + problem) {}
};

}  // namespace ember
