/*
 * Builds a textured quad and clips convex polygons against a line, blending position, texture
 * coordinates and tint by the same fraction wherever an edge crosses it.
 */
#include "engine/render/Polygon.h"

namespace Korvel::Engine {

Polygon QuadOf(const Rect& rect, const Rect& uv, Color tint) {
    return {{rect.Min, uv.Min, tint},
            {{rect.Max.X, rect.Min.Y}, {uv.Max.X, uv.Min.Y}, tint},
            {rect.Max, uv.Max, tint},
            {{rect.Min.X, rect.Max.Y}, {uv.Min.X, uv.Max.Y}, tint}};
}

Polygon HalfPlane::Cut(const Polygon& polygon) const {
    // A cut through a corner must not double it: the software renderer mistakes the sliver for half a rectangle.
    const auto depthOf = [this](const Vertex& corner) {
        constexpr float OnTheLine = 0.001f;
        const float depth = Depth(corner.Position);
        return std::abs(depth) < OnTheLine ? 0 : depth;
    };
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vertex& from = polygon[index];
        const Vertex& to = polygon[(index + 1) % polygon.size()];
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        // A corner on the line has depth 0: it is kept here, and the product below is then 0, so
        // no crossing is added beside it.
        if (fromDepth >= 0)
            kept.push_back(from);
        if (fromDepth * toDepth < 0) {
            // The signs differ, so the divisor is not zero. Depths 3 and -1 give 0.75, three
            // quarters of the way along the edge.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), Lerp(from.Tint, to.Tint, t)});
        }
    }
    return kept;
}

} // namespace Korvel::Engine
