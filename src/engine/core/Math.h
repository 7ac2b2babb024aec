#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// A point, offset or size. Throughout the engine x grows to the right and y grows upwards.
struct Vector2 {
    float X = 0;
    float Y = 0;

    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vector2 operator*(Vector2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vector2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::hypot(X, Y); }
};

/// An axis-aligned rectangle, from its bottom-left corner to its top-right one.
struct Rect {
    Vector2 Min;
    Vector2 Max;

    static constexpr Rect Around(Vector2 center, Vector2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vector2 Size() const { return Max - Min; }
    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    constexpr Vector2 Center() const { return (Min + Max) / 2; }
    constexpr bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }
    constexpr bool Contains(Vector2 point) const {
        return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
    }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
                {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
    }
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
    constexpr bool operator==(const Insets&) const = default;
};

/// A colour with straight alpha; channels run from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

/// A two-dimensional affine transform: where the two unit axes and the origin end up.
struct Affine {
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};
    Vector2 Origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vector2 position, float degrees, Vector2 scale);

    constexpr Vector2 Direction(Vector2 offset) const { return AxisX * offset.X + AxisY * offset.Y; }
    constexpr Vector2 operator*(Vector2 point) const { return Direction(point) + Origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.AxisX), Direction(inner.AxisY), *this * inner.Origin};
    }
    constexpr float Determinant() const { return AxisX.X * AxisY.Y - AxisX.Y * AxisY.X; }

    /// A transform that collapses the plane has no inverse; the result then maps every point to the origin.
    Affine Inverse() const;
    /// The smallest rectangle that holds the transformed one.
    Rect Bounds(const Rect& rect) const;
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Linear interpolation. It is not clamped, so that easing curves can overshoot.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

inline float Distance(Vector2 from, Vector2 to) {
    return (to - from).Length();
}

/// The nearest whole number; halves go to the even one.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

} // namespace Korvel::Engine
