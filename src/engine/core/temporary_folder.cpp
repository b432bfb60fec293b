/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "engine/core/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace ember {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "emberloft-XXXXXX") {
    // mkdtemp writes the name it chose over the X's, in path itself.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace ember
