#pragma once

#include "engine/core/Math.h"

namespace Korvel::Engine {

/// The canvas is the same in every window: its origin is in the middle and y grows upwards.
inline constexpr Vector2 CanvasSize{1080, 1920};
inline constexpr Rect CanvasRect = Rect::Around({}, CanvasSize);

/// Where the canvas lies in a window: as large as fits, and centred. Pixels count from the top-left corner.
struct Viewport {
    Vector2 PixelSize = CanvasSize;

    constexpr float PixelsPerUnit() const { return std::min(PixelSize.X / CanvasSize.X, PixelSize.Y / CanvasSize.Y); }
    constexpr Affine CanvasToPixels() const { return {{PixelsPerUnit(), 0}, {0, -PixelsPerUnit()}, PixelSize / 2}; }
};

} // namespace Korvel::Engine
