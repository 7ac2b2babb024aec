/*
 * Builds, inverts and bounds affine transforms by working on their two axis vectors and origin.
 */
#include "engine/core/Math.h"

#include <numbers>

namespace Korvel::Engine {

Affine Affine::From(Vector2 position, float degrees, Vector2 scale) {
    if (degrees == 0)
        return {{scale.X, 0}, {0, scale.Y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vector2{cosine, sine} * scale.X, Vector2{-sine, cosine} * scale.Y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-20f)
        return {{}, {}, {}};
    Affine inverse{Vector2{AxisY.Y, -AxisX.Y} / determinant, Vector2{-AxisY.X, AxisX.X} / determinant, {}};
    // Direction uses only the axes, so it works before the origin is set. Scaling by 2 with origin
    // (4, 0) inverts to scaling by 0.5 with origin (-2, 0).
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vector2 across = AxisX * rect.Width();
    const Vector2 up = AxisY * rect.Height();
    // Absolute values keep turned axes from cancelling out: a unit square at 45 degrees gets sides
    // of about 0.71 + 0.71 = 1.41.
    return Rect::Around(*this * rect.Center(),
                        {std::abs(across.X) + std::abs(up.X), std::abs(across.Y) + std::abs(up.Y)});
}

} // namespace Korvel::Engine
