#pragma once

#include <stdexcept>
#include <string>

namespace ember {

/// Another holder has the folder.
class FolderTaken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a folder for one holder at a time. The system lets go of it however the process ends.
class FolderLock {
public:
    /// Makes the folder. Throws `FolderTaken` when it is taken, and `std::system_error` when it cannot be used.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace ember
