/*
 * Implements the geometry of rectangles, segments and 2D transforms. A transform stores where the
 * two unit axes and the origin land, and the other operations build on those three vectors.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace ember {

Rect Rect::Intersection(const Rect& r) const {
    // Rectangles that lie apart give a min beyond the max, which IsEmpty recognises.
    return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)}, {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
}

Rect Rect::Union(const Rect& r) const {
    return {{std::min(min.x, r.min.x), std::min(min.y, r.min.y)}, {std::max(max.x, r.max.x), std::max(max.y, r.max.y)}};
}

namespace {

/// Positive when `p` lies to the left of the way from `a` to `b`, negative to the right.
float Side(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

bool Segment::Crosses(const Segment& other) const {
    // The product is negative only when the end points lie on opposite sides; an end point on the
    // line makes it zero.
    const bool apartHere = Side(from, to, other.from) * Side(from, to, other.to) < 0;
    const bool apartThere = Side(other.from, other.to, from) * Side(other.from, other.to, to) < 0;
    return apartHere && apartThere;
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Rotated({1, 0}, degrees);
    // The up axis is the right axis turned a quarter counter-clockwise, each with its own scale.
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute values add up the reach of both axes whichever way they point, so turned or
    // mirrored rectangles work too.
    const Vec2 reach{std::abs(right.x * half.x) + std::abs(up.x * half.y),
                     std::abs(right.y * half.x) + std::abs(up.y * half.y)};
    const Vec2 center = Point(rect.Center());
    return {center - reach, center + reach};
}

Transform Transform::Inverse() const {
    const float area = right.x * up.y - right.y * up.x;
    if (area == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Transform inverse{Vec2{up.y, -right.y} / area, Vec2{-up.x, right.x} / area};
    // The way back must carry `origin` to zero: with scale 2 and origin (6, 0), the inverse origin
    // is (-3, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace ember
