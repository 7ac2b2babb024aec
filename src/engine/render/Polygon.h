#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Korvel::Engine {

/// A corner of a polygon, in local space. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
struct Vertex {
    Vector2 Position;
    Vector2 Uv;
    Color Tint;
};

/// The corners of a convex polygon, in order.
using Polygon = std::vector<Vertex>;

Polygon QuadOf(const Rect& rect, const Rect& uv, Color tint);

/// The side of a line to which its normal points.
struct HalfPlane {
    Vector2 Point;
    Vector2 Normal;

    /// How far inside a position lies, in lengths of the normal.
    constexpr float Depth(Vector2 position) const {
        return (position.X - Point.X) * Normal.X + (position.Y - Point.Y) * Normal.Y;
    }
    /// The part of a polygon on this side, which may be nothing.
    Polygon Cut(const Polygon& polygon) const;
};

} // namespace Korvel::Engine
