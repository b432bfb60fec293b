#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "engine/storage/files.h"

namespace ember {

FolderLock::FolderLock(const std::string& folder) {
    MakeParentFolders(folder + "/");
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot use the folder " + folder);
    // Any other failure is a file system without locks, which is no reason to refuse to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw FolderTaken("another copy of the game is already running on " + folder);
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

}  // namespace ember
