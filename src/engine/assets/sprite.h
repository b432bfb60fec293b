#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace ember {

/// Where a picture lies in its atlas, and how it is meant to be placed.
struct SpriteFrame {
    std::string name;
    /// The content path of the atlas page, a PNG with straight alpha. One string serves a page, so compare addresses.
    const std::string* page = nullptr;
    /// Texture coordinates from 0 to 1; `min` is the picture's top left corner.
    Rect uv;
    /// In canvas pixels.
    Vec2 size{0, 0};
    /// As a share of the size, from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// Borders that keep their size when the picture is stretched, in canvas pixels.
    Insets slice;
};

/// A picture from content/art/, valid for the whole run. It may be empty.
class Sprite {
public:
    Sprite() = default;
    /// Empty when there is no picture of that name. Loads no pixels.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return frame != nullptr; }
    const SpriteFrame* operator->() const { return frame; }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteFrame* frame = nullptr;
};

/// An empty name gives the empty sprite.
bool ParseField(std::string_view name, Sprite& value);

}  // namespace ember
