#pragma once

#include <string>

namespace ember {

/// Keeps a folder for one holder at a time. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Makes the folder. Throws `std::runtime_error`, worded for the player, when it is taken or cannot be used.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace ember
