/*
 * Reads text out of the assets folder, either by exact path or by searching the folder's listing,
 * where the path found goes back through the plain read.
 */
#include "platform/shipped_file.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/folders.h"
#include "engine/core/lifetime.h"
#include "engine/storage/files.h"

namespace ember {

std::string ReadShippedFile(const std::string& path) {
    const std::string file = App<Folders>().assets + "/" + path;
    std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(file + " is missing");
    return std::move(*text);
}

std::optional<std::string> ReadLastShippedFile(std::string_view part, std::string_view extension) {
    const std::vector<std::string> paths = ListFiles(App<Folders>().assets);
    // Searching from the back makes the last match in the listing's order win.
    const auto last = std::find_if(paths.rbegin(), paths.rend(), [&](const std::string& path) {
        return path.ends_with(extension) && path.find(part) != std::string::npos;
    });
    // Finding no match is an ordinary empty result, but a match that cannot be read still throws.
    if (last == paths.rend()) return std::nullopt;
    return ReadShippedFile(*last);
}

}  // namespace ember
