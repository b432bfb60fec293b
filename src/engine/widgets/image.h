#pragma once

#include "engine/assets/sprite.h"
#include "engine/graphics/graphic.h"
#include "engine/input/pointer_target.h"

namespace ember {

/// How a part of an image is shown: from the left, from the bottom, or round from the top.
enum class FillMode { None, Horizontal, Vertical, Radial };

/// "none", "horizontal", "vertical" or "radial".
bool ParseField(std::string_view text, FillMode& value);

/// A picture over the node's rectangle. One that has borders is stretched between them.
class Image : public Graphic, public PointerTarget {
public:
    /// An empty one draws nothing.
    Sprite sprite;
    /// Drawn in place of `sprite` while it is set.
    Sprite overrideSprite;
    /// Fits the picture inside the rectangle without stretching it.
    bool keepAspect = false;
    bool additive = false;
    /// Keeps the pointer from what lies under it.
    bool blocks = false;
    FillMode fillMode = FillMode::None;
    /// The share that is shown, from 0 to 1.
    float fillAmount = 1;
    bool clockwise = true;

    /// Gives the node the picture's own size.
    void SetNativeSize();
    /// The picture that is drawn now, if any.
    Sprite Shown() const { return overrideSprite ? overrideSprite : sprite; }
    /// Where in the node's rectangle `rect` the whole picture goes, before any fill.
    Rect PictureRect(const Rect& rect) const;

    void Draw(DrawList& list, const DrawState& state) override;
    bool StopsPointer() const override { return blocks; }
    bool Takes(Gesture) const override { return false; }

    FIELDS(Graphic, sprite, keepAspect, additive, blocks, fillMode, fillAmount, clockwise)

protected:
    void OnBound() override;
};

}  // namespace ember
