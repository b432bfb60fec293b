#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// Puts the whole file in place in one step, making its folders. On a failure the old file stays.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view bytes);
bool PathExists(const std::string& path);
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
