#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace ember {

/// While it lives, these files and folders can be read and not changed. Tests run as root, who may write whatever a
/// file's mode says, so each is marked immutable, which binds root too. Where the file system or the user may not do
/// that, taking away the mode's write permission binds anyone but root.
class ReadOnly {
public:
    /// The files of `folder` by name, where "" is the folder itself.
    ReadOnly(const std::string& folder, const std::vector<std::string>& names) {
        for (const std::string& name : names) held.push_back(Hold(name.empty() ? folder : folder + "/" + name));
    }
    ~ReadOnly() {
        for (auto entry = held.rbegin(); entry != held.rend(); ++entry) Release(*entry);
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

    /// False when some path could not be made read-only, which leaves a test nothing to show.
    bool Binds() const {
        for (const Entry& entry : held) {
            if (!entry.isImmutable && !entry.usualMode) return false;
        }
        return true;
    }

private:
    struct Entry {
        std::string path;
        bool isImmutable = false;
        std::optional<mode_t> usualMode;
    };

    static Entry Hold(std::string path) {
        Entry entry{std::move(path)};
        entry.isImmutable = SetImmutable(entry.path, true);
        struct stat status {};
        if (entry.isImmutable || geteuid() == 0 || stat(entry.path.c_str(), &status) != 0) return entry;
        if (chmod(entry.path.c_str(), status.st_mode & 07555) == 0) entry.usualMode = status.st_mode & 07777;
        return entry;
    }

    static void Release(const Entry& entry) {
        if (entry.isImmutable) SetImmutable(entry.path, false);
        if (entry.usualMode) chmod(entry.path.c_str(), *entry.usualMode);
    }

    static bool SetImmutable(const std::string& path, bool isImmutable) {
        const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (file < 0) return false;
        int flags = 0;
        bool isDone = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isDone = isDone && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        close(file);
        return isDone;
    }

    std::vector<Entry> held;
};

}  // namespace ember
