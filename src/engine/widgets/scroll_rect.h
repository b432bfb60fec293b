#pragma once

#include "engine/input/pointer_target.h"
#include "engine/scene/component.h"

namespace ember {

/// Moves `content` behind `viewport` by drag and wheel. It coasts after a flick, and springs back from beyond its ends.
class ScrollRect : public Component, public PointerTarget {
public:
    /// Has the `Clipper`.
    Ref<Node> viewport;
    /// A child of the viewport.
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;

    /// (0, 1) shows the content's top left, and (1, 0) its bottom right.
    Vec2 NormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, 1 - value); }
    /// Stops, and moves at once by the least that shows the whole of a node of the content.
    void ScrollIntoView(const Node& node);

    bool Takes(Gesture gesture) const override { return gesture == Gesture::Drag || gesture == Gesture::Wheel; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    FIELDS(Component, viewport, content, horizontal, vertical, thumb)

protected:
    void OnBound() override;
    void OnDisable() override;

private:
    void OnFrame() override;

    // An offset is how far the view has moved right and down from the content's top left.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    void SetOffset(Vec2 offset);
    void JumpTo(Vec2 offset);
    void SetNormalizedPosition(int axis, float share);
    Vec2 PointerOffset(const PointerEvent& event) const;
    void Coast();
    void PlaceThumb();

    /// Slides along its parent, and is hidden while all the content is in view.
    OptionalRef<Node> thumb;
    bool dragging = false;
    /// The offset less the pointer's, which a drag keeps constant.
    Vec2 grip{0, 0};
    Vec2 lastOffset{0, 0};
    Vec2 velocity{0, 0};
    /// How far the wheel has still to carry the view.
    Vec2 glide{0, 0};
};

}  // namespace ember
