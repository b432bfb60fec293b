#pragma once

#include <glm/vec2.hpp>

#include <cmath>
#include <numbers>

namespace ember {

using Vec2 = glm::vec2;

/// The canvas is 1920x1080 pixels, and the camera sees the same picture as 10 units high.
inline constexpr Vec2 canvasSize{1920, 1080};
inline constexpr float pixelsPerUnit = 108;

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
/// `v` at length 1, or zero when it has no direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}
/// `v` turned counter-clockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& r) const;
    /// The smallest rectangle that holds both.
    Rect Union(const Rect& r) const;
    /// Larger by `by` on every side.
    Rect Grown(float by) const { return {min - by, max + by}; }
    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool operator==(const Rect&) const = default;
};

/// A straight line between two points.
struct Segment {
    Vec2 from;
    Vec2 to;

    /// Whether the two cross, each passing from one side of the other to the other side; lines that only touch or
    /// run along one another do not.
    bool Crosses(const Segment& other) const;
};

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Carries points from one node's space into another's.
struct Transform {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0, 0};

    static Transform From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return right * v.x + up * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Direction(p); }
    /// The smallest upright rectangle around the carried `rect`.
    Rect Bounds(const Rect& rect) const;
    /// A transform that flattens everything has no way back; its inverse carries every point to zero.
    Transform Inverse() const;
    Transform operator*(const Transform& inner) const {
        return {Direction(inner.right), Direction(inner.up), Point(inner.origin)};
    }
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
    static constexpr Color White() { return {}; }
    static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace ember
