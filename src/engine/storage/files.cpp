#include "engine/storage/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/folders.h"
#include "engine/core/lifetime.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

std::string XdgFolder(const char* variable, const char* belowHome) {
    // The XDG rules say to ignore a relative path.
    const char* base = std::getenv(variable);
    const fs::path folder = (base && *base == '/' ? std::string(base) : HomeFolder() + belowHome) + "/emberloft";
    // A player may have linked the folder elsewhere. It is followed here, once, since files are made only in plain
    // folders (`OpenNewFile`).
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(folder, error);
    return error ? folder.string() : resolved.string();
}

std::string WithoutEndSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string FolderOf(const std::string& path) {
    const fs::path where(path);
    return where.has_parent_path() ? where.parent_path().string() : ".";
}

/// The way to a folder: where it starts, which is followed as it is, and the folders entered from there.
struct Way {
    std::string start;
    std::vector<std::string> steps;
};

Way WayTo(const std::string& folder) {
    const std::string target = WithoutEndSlashes(folder.empty() ? "." : folder);
    const Folders* folders = FindApp<Folders>();
    const std::string data = folders ? WithoutEndSlashes(folders->data) : "";
    Way way;
    std::string below;
    if (!data.empty() && (target == data || target.starts_with(data + "/"))) {
        way.start = data;
        below = target.substr(data.size());
    } else {
        way.start = FolderOf(target);
        below = fs::path(target).filename().string();
    }
    for (const auto& step : fs::path(below)) {
        if (!step.empty() && step != "/" && step != ".") way.steps.push_back(step.string());
    }
    return way;
}

/// Whether a file opened with these flags of open(2) may be written, cut or given another mode.
bool MayChange(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

Descriptor EnterFolder(int folder, const std::string& name) {
    return Descriptor(openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

/// `OpenNewFile` in a folder that is open.
std::FILE* OpenNewFileIn(int folder, const std::string& name) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)) {
        unlinkat(folder, name.c_str(), 0);
    }
    // Whatever took the old file's place since, the exclusive creation refuses.
    Descriptor file(openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    std::FILE* stream = file ? fdopen(file.Get(), "wb") : nullptr;
    if (stream) file.Release();
    return stream;
}

void RemoveBelow(int folder, const std::string& prefix, const std::function<bool(const std::string&)>& isToGo) {
    std::vector<std::string> names;
    if (DIR* listing = fdopendir(dup(folder))) {
        while (const dirent* entry = readdir(listing)) names.emplace_back(entry->d_name);
        closedir(listing);
    }
    for (const std::string& name : names) {
        struct stat status {};
        if (name == "." || name == ".." || fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(status.st_mode)) {
            if (const Descriptor inner = EnterFolder(folder, name))
                RemoveBelow(inner.Get(), prefix + name + "/", isToGo);
        } else if (S_ISREG(status.st_mode) && isToGo(prefix + name)) {
            unlinkat(folder, name.c_str(), 0);
        }
    }
}

}  // namespace

Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

bool HasOtherNames(int file) {
    struct stat status {};
    return fstat(file, &status) != 0 || status.st_nlink > 1;
}

Descriptor OpenFolder(const std::string& path, bool make) {
    const Way way = WayTo(path);
    if (make) {
        std::error_code ignored;  // The open below tells.
        fs::create_directories(way.start, ignored);
    }
    Descriptor folder(open(way.start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const std::string& step : way.steps) {
        if (!folder) break;
        if (make) mkdirat(folder.Get(), step.c_str(), 0777);
        folder = EnterFolder(folder.Get(), step);
    }
    return folder;
}

Descriptor OpenInFolder(const std::string& path, int flags, mode_t mode) {
    const Descriptor folder = OpenFolder(FolderOf(path), (flags & O_CREAT) != 0);
    return folder ? OpenInFolderAt(folder.Get(), fs::path(path).filename(), flags, mode) : Descriptor();
}

Descriptor OpenInFolderAt(int folder, const std::string& name, int flags, mode_t mode) {
    // The file is cut only once it is known to have no other name.
    Descriptor file(openat(folder, name.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_CLOEXEC, mode));
    if (file && MayChange(flags) && HasOtherNames(file.Get())) {
        file = Descriptor();
        errno = ELOOP;
    } else if (file && (flags & O_TRUNC) != 0 && ftruncate(file.Get(), 0) != 0) {
        file = Descriptor();
    }
    return file;
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view kind) {
    const Descriptor folder = OpenFolder(FolderOf(path), false);
    const std::string name = fs::path(path).filename();
    // A name that is taken meanwhile is passed by, and never replaced.
    for (int n = 1; folder; ++n) {
        const std::string aside = fmt::format("{}.{}-{}", name, kind, n);
        if (renameat2(folder.Get(), name.c_str(), folder.Get(), aside.c_str(), RENAME_NOREPLACE) == 0) {
            return fmt::format("{}/{}", FolderOf(path), aside);
        }
        if (errno != EEXIST) break;
    }
    return std::nullopt;
}

void RemoveFilesBelow(const std::string& folder, const std::function<bool(const std::string&)>& isToGo) {
    if (const Descriptor opened = OpenFolder(folder, false)) RemoveBelow(opened.Get(), "", isToGo);
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadInFolder(const std::string& path) {
    const Descriptor file = OpenInFolder(path, O_RDONLY | O_NONBLOCK);
    struct stat found {};
    if (!file) return std::nullopt;
    if (fstat(file.Get(), &found) != 0 || !S_ISREG(found.st_mode)) {
        errno = EINVAL;
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 1 << 16> block{};
    ssize_t size = 0;
    while ((size = read(file.Get(), block.data(), block.size())) != 0) {
        if (size > 0)
            bytes.append(block.data(), size);
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    // The draft is made and put in place in the folder as it was found, whatever takes the place of its path meanwhile.
    const Descriptor folder = OpenFolder(FolderOf(path), true);
    const std::string name = fs::path(path).filename();
    const std::string draft = fmt::format("{}.{}.part", name, gettid());
    std::FILE* file = folder ? OpenNewFileIn(folder.Get(), draft) : nullptr;
    // What is in the way of a draft that could not be made is not ours to remove.
    if (!file) return false;
    // As SQLite does with its journal: the draft reaches the disk before it takes the name, and the folder's new entry
    // after, so that a power cut leaves the old file or the new one.
    const bool isWritten = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                           fsync(fileno(file)) == 0;
    if (std::fclose(file) == 0 && isWritten && renameat(folder.Get(), draft.c_str(), folder.Get(), name.c_str()) == 0) {
        fsync(folder.Get());  // Some file systems cannot sync a folder; the file is in place all the same.
        return true;
    }
    unlinkat(folder.Get(), draft.c_str(), 0);
    return false;
}

bool PathExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool IsNameTaken(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

void RemoveFile(const std::string& path) {
    unlink(path.c_str());
}

bool IsPlainFile(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsPlainFolder(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::FILE* OpenNewFile(const std::string& path) {
    const Descriptor folder = OpenFolder(FolderOf(path), false);
    return folder ? OpenNewFileIn(folder.Get(), fs::path(path).filename()) : nullptr;
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) paths.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(paths);
    return paths;
}

void MakeParentFolders(const std::string& path) {
    OpenFolder(FolderOf(path), true);  // Whatever uses the path next reports a failure.
}

std::string DefaultDataFolder() {
    return XdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string DefaultCacheFolder() {
    return XdgFolder("XDG_CACHE_HOME", "/.cache");
}

std::string DefaultAssetsFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace ember
