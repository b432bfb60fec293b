#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/window/surface.h"

namespace ember {

/// An atlas page with premultiplied alpha, followed by its ever smaller copies. Empty when it cannot be read.
using PagePixels = std::vector<Surface>;

/// Decodes every mounted atlas page on other threads from the moment it is made, so that no frame waits for one.
class PageDecoder {
public:
    PageDecoder();
    /// A page that `Take` would give without waiting.
    std::optional<std::string> FindReady() const;
    /// Waits for the page if it is not ready. A page that was mounted later is decoded now.
    PagePixels Take(const std::string& file);

private:
    std::map<std::string, std::future<PagePixels>> pending;
};

}  // namespace ember
