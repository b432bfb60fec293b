#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace ember {

/// A file seen as read-only memory. Only the parts that are looked at are ever read.
class MappedFile {
public:
    /// Throws `std::system_error` when the file is missing, empty or unreadable.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::byte> Bytes() const { return {static_cast<const std::byte*>(start), size}; }

private:
    void* start = nullptr;
    size_t size = 0;
};

}  // namespace ember
