#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember {

/// A file of this run's assets folder, without which the game cannot run. Throws when it is missing.
std::string ReadShippedFile(const std::string& path);
/// The last file at any depth of that folder whose path holds `part` and ends with `extension`.
std::optional<std::string> ReadLastShippedFile(std::string_view part, std::string_view extension);

}  // namespace ember
