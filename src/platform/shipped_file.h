#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/folders.h"
#include "engine/core/lifetime.h"
#include "engine/storage/files.h"

namespace ember {

/// A file of this run's assets folder, without which the game cannot run.
inline std::string ReadShippedFile(const std::string& path) {
    const std::string file = App<Folders>().assets + "/" + path;
    std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error(file + " is missing");
    return std::move(*text);
}

}  // namespace ember
