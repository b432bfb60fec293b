#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    MakeParentFolders(path);
    const std::string draft = fmt::format("{}.{}.part", path, gettid());
    std::FILE* file = OpenNewFile(draft);
    // What is in the way of a draft that could not be made is not ours to remove.
    if (!file) return false;
    const bool isWritten = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) == 0 && isWritten && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    RemoveFile(draft);
    return false;
}

bool PathExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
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
    if (IsPlainFile(path)) RemoveFile(path);
    const fs::path where(path);
    const std::string folderPath = where.has_parent_path() ? where.parent_path().string() : ".";
    const int folder = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return nullptr;
    // Whatever took the old file's place since, the exclusive creation refuses.
    const int file =
        openat(folder, where.filename().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    close(folder);
    if (file < 0) return nullptr;
    std::FILE* stream = fdopen(file, "wb");
    if (!stream) close(file);
    return stream;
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
    std::error_code ignored;  // Whatever uses the path next reports the failure.
    fs::create_directories(fs::path(path).parent_path(), ignored);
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
