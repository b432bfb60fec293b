#pragma once

#include <string>

#include "content_build/build_context.h"
#include "engine/core/math.h"

namespace ember::content_build {

/// One SVG file, rendered.
struct Picture {
    /// The most pixels along a side; with its margins it still fits an atlas page.
    static constexpr int maxSide = 4000;

    /// Throws `ContentError` when the file is wrong.
    static Picture Render(const BuildContext& build, const std::string& path);

    /// The sprite's name, such as "icons/money".
    std::string name;
    Vec2 size{0, 0};
    /// As a share of the size, from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    Insets slice;
    glm::ivec2 pixels{0, 0};
    Product png;
};

}  // namespace ember::content_build
