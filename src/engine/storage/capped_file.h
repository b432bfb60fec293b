#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace spdlog {
class logger;
}

namespace ember {

/// A file of lines that never outgrows its cap: when "a.log" is full, or another name comes to reach it as well, it
/// becomes "a.1.log", in place of the one before.
/// Lines that cannot be written are dropped, and so are all of them while a link stands at the file's name or on the
/// way to it, a hard one included. Any thread may append.
class CappedFile {
public:
    CappedFile(const std::string& path, size_t maxBytes);
    void AppendLine(std::string_view line);

private:
    std::shared_ptr<spdlog::logger> writer;
};

}  // namespace ember
