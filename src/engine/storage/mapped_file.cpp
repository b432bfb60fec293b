/*
 * Maps a whole file for reading for as long as the object lives; the descriptor is needed only
 * while the mapping is made.
 */
#include "engine/storage/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ember {

MappedFile::MappedFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "Cannot open " + path);
    size = static_cast<size_t>(lseek(file, 0, SEEK_END));
    start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    // Kept before close, which may overwrite errno. An empty file fails here too, since mmap
    // refuses a length of zero.
    const int failure = errno;
    close(file);
    if (start == MAP_FAILED) throw std::system_error(failure, std::generic_category(), "Cannot map " + path);
}

MappedFile::~MappedFile() {
    munmap(start, size);
}

}  // namespace ember
