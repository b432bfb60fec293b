#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace ember {

/// A white texture whose opacity the program paints itself, such as a page of glyphs.
class PaintedPage : public Object {
public:
    PaintedPage(int width, int height)
        : width(width), height(height), opacity(static_cast<size_t>(width) * height), changedEnd(height) {}

    void MarkChanged(int firstRow, int endRow);

    int width;
    int height;
    /// Row by row from the top.
    std::vector<uint8_t> opacity;
    /// The rows that the renderer has yet to see.
    int changedFirst = 0;
    int changedEnd;
};

/// The texture that triangles are drawn from: an atlas file, a painted page, or neither for a solid colour.
struct Page {
    const std::string* file = nullptr;
    PaintedPage* painted = nullptr;

    bool operator==(const Page&) const = default;
};

}  // namespace ember
