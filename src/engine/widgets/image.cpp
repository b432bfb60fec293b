#include "engine/widgets/image.h"

#include <algorithm>
#include <array>

#include "engine/graphics/drawing/draw_list.h"

namespace ember {
namespace {

/// A stretch along one axis: where it is drawn, and the shares of the picture that it shows.
struct Band {
    float from, to;
    float pictureFrom, pictureTo;
};

Rect FittedInside(const Rect& rect, Vec2 shape) {
    const Vec2 room = rect.Size() / shape;
    const Vec2 half = shape * (std::min(room.x, room.y) / 2);
    return {rect.Center() - half, rect.Center() + half};
}

/// One picture on its way into a draw list.
struct Painter {
    void Whole() const { Filled(0, 1); }

    /// A stretchable picture keeps both its ends, as a bar should; any other is cut off.
    void Filled(int axis, float amount) const {
        const auto& [left, top, right, bottom] = sprite->slice;
        if (left + top + right + bottom <= 0) return Part(axis, amount);
        Sliced(Shortened(rect, axis, amount));
    }

    void Radial(float amount, bool clockwise) const {
        // The fan's rim runs round the rectangle's edge, with a vertex at each eighth of a turn.
        constexpr int eighths = 8;
        std::array<Vertex, eighths + 2> vertices{At({0.5f, 0.5f})};
        std::array<int, size_t{3} * eighths> indices{};
        const int count = static_cast<int>(std::ceil(amount * eighths));
        for (int i = 0; i <= count; ++i) {
            const float turn = std::min(static_cast<float>(i) / eighths, amount);
            const Vec2 ray = Rotated({0, 1}, turn * (clockwise ? -360.0f : 360.0f));
            vertices[i + 1] = At(0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
        }
        for (int i = 0; i < count; ++i) {
            indices[3 * i + 1] = i + 1;
            indices[3 * i + 2] = i + 2;
        }
        list.AddMesh({sprite->page}, state.world, std::span(vertices).first(count + 2),
                     std::span(indices).first(size_t{3} * count), blend);
    }

    static Rect Shortened(Rect whole, int axis, float amount) {
        whole.max[axis] = Lerp(whole.min[axis], whole.max[axis], amount);
        return whole;
    }

    Vertex At(Vec2 share) const { return {rect.min + rect.Size() * share, SpriteUv(sprite, share), color}; }

    void Part(int axis, float amount) const {
        const Rect part = Shortened({{0, 0}, {1, 1}}, axis, amount);
        list.AddSpritePart(sprite, part, state.world, Shortened(rect, axis, amount), color, blend);
    }

    void Sliced(const Rect& area) const {
        const Insets& slice = sprite->slice;
        for (const Band& y : Bands(area, 1, slice.bottom, slice.top)) {
            for (const Band& x : Bands(area, 0, slice.left, slice.right)) {
                const Rect cell{{x.from, y.from}, {x.to, y.to}};
                if (cell.IsEmpty()) continue;
                list.AddSpritePart(sprite, {{x.pictureFrom, y.pictureFrom}, {x.pictureTo, y.pictureTo}}, state.world,
                                   cell, color, blend);
            }
        }
    }

    /// Borders with too little room lose their inner parts, so a nearly empty bar is a sliver of its round ends.
    std::array<Band, 3> Bands(const Rect& area, int axis, float low, float high) const {
        const float scale = BorderScale();
        const float borders = (low + high) * scale;
        const float kept = borders > 0 ? std::min(1.0f, area.Size()[axis] / borders) : 1;
        const float from = area.min[axis] + low * kept * scale;
        const float to = kept < 1 ? from : area.max[axis] - high * kept * scale;
        const float lowShare = low * kept / sprite->size[axis];
        const float highShare = 1 - high * kept / sprite->size[axis];
        // A short middle is cropped, since squeezing it would draw it from a blurred mipmap.
        const float middleEnd = std::min(highShare, lowShare + (to - from) / (scale * sprite->size[axis]));
        return {
            {{area.min[axis], from, 0, lowShare}, {from, to, lowShare, middleEnd}, {to, area.max[axis], highShare, 1}}};
    }

    /// Borders keep their shape: they shrink with a low rectangle, and also grow if only the sides have any.
    float BorderScale() const {
        const float byHeight = rect.Size().y / sprite->size.y;
        return sprite->slice.top + sprite->slice.bottom > 0 ? std::min(state.pixel, byHeight) : byHeight;
    }

    DrawList& list;
    const DrawState& state;
    Sprite sprite;
    Rect rect;
    Color color;
    Blend blend;
};

}  // namespace

bool ParseField(std::string_view text, FillMode& value) {
    return ParseChoice(text, value, {"none", "horizontal", "vertical", "radial"});
}

void Image::OnBound() {
    const Node& node = GetNode();
    if (node.anchorMin == node.anchorMax && node.Size() == Vec2{0, 0}) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite->size);
}

Rect Image::PictureRect(const Rect& rect) const {
    const Sprite shown = Shown();
    return keepAspect && shown ? FittedInside(rect, shown->size) : rect;
}

void Image::Draw(DrawList& list, const DrawState& state) {
    const Sprite shown = Shown();
    if (!shown || state.rect.IsEmpty() || (fillMode != FillMode::None && !(fillAmount > 0))) return;
    const Rect rect = PictureRect(state.rect);
    const Painter painter{list, state, shown, rect, Tint(state), additive ? Blend::Additive : Blend::Normal};
    if (fillMode == FillMode::None || fillAmount >= 1) return painter.Whole();
    if (fillMode == FillMode::Radial) return painter.Radial(fillAmount, clockwise);
    painter.Filled(fillMode == FillMode::Horizontal ? 0 : 1, fillAmount);
}

}  // namespace ember
