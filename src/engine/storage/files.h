#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember {

/// An open file or folder, closed with its owner.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }

    int Get() const { return number; }
    /// The caller closes it.
    int Release() { return std::exchange(number, -1); }
    explicit operator bool() const { return number >= 0; }

private:
    int number = -1;
};

// A link planted in the data folder must not send a write, a change of mode or a removal elsewhere. So below the data
// folder, which was followed once when the run began, a path is entered one folder at a time and never through a link.
// Elsewhere only a path's last folder is held to that.

/// The folder at `path`, made with the folders on the way when `make` is set; empty when it cannot be had.
Descriptor OpenFolder(const std::string& path, bool make);
/// Opens the file at `path` with these flags of open(2), never through a link, making its folders when it is to be
/// created. Empty when it cannot be had: `errno` then says why, and ELOOP means a link is in the way. A file that
/// another name also reaches (a hard link) is such a link whenever the flags may write it, cut it or make it.
Descriptor OpenInFolder(const std::string& path, int flags, mode_t mode = 0666);
/// The same for the file `name` of the open `folder`.
Descriptor OpenInFolderAt(int folder, const std::string& name, int flags, mode_t mode = 0666);
/// Another name, perhaps another program's, also reaches the open file (a hard link), so that a write would change it
/// as well; also when that cannot be told.
bool HasOtherNames(int file);
/// Gives what stands at `path`, a link itself and never what it leads to, the first free name "NAME.KIND-N" in its
/// folder, and says where it went. Empty when nothing was moved.
std::optional<std::string> MoveAside(const std::string& path, std::string_view kind = "aside");
/// Removes the plain files at any depth of `folder` that `isToGo` picks by their paths below it. Links are not ours:
/// they are neither followed nor removed.
void RemoveFilesBelow(const std::string& folder, const std::function<bool(const std::string&)>& isToGo);

/// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// The whole of a plain file, opened as `OpenInFolder` opens one: never through a link. Nor is a pipe or a device read,
/// which could hold the caller for good. Empty when it cannot be had: `errno` then says why, ELOOP meaning that a link
/// is in the way and EINVAL that it is not a plain file.
std::optional<std::string> ReadInFolder(const std::string& path);
/// Puts the whole file in place in one step, making its folders. On a failure the old file stays.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view bytes);
bool PathExists(const std::string& path);
/// Anything at all stands at `path`, a link that leads nowhere included.
bool IsNameTaken(const std::string& path);
void RemoveFile(const std::string& path);
/// A file or folder itself, and not a link to one.
bool IsPlainFile(const std::string& path);
bool IsPlainFolder(const std::string& path);
/// Makes the file anew and opens it for writing, or gives null. It replaces a plain file, but never follows or
/// replaces a link, nor makes the file in a folder that is a link, so that no link planted in its place sends the
/// bytes elsewhere. The caller closes it.
std::FILE* OpenNewFile(const std::string& path);
/// The files at any depth of `folder`, by their paths below it, sorted.
std::vector<std::string> ListFiles(const std::string& folder);
/// Makes the folders on the way to the file `path`.
void MakeParentFolders(const std::string& path);

/// The player's folder: $XDG_DATA_HOME/emberloft, or ~/.local/share/emberloft.
std::string DefaultDataFolder();
/// For what can be made again: $XDG_CACHE_HOME/emberloft, or ~/.cache/emberloft.
std::string DefaultCacheFolder();
/// The folder "assets" beside the running program, which the content build fills.
std::string DefaultAssetsFolder();

}  // namespace ember
