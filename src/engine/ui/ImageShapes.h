#pragma once

#include <vector>

#include "engine/render/Polygon.h"

namespace Korvel::Engine {
enum class FillDirection;
}

/// The geometry of an image: the ways to cover an area with a sprite, and to take parts of the result away.
namespace Korvel::Engine::ImageShapes {

/// The scale of a border's corners. In an area too small for them they shrink evenly, so round ends stay round.
float CornerScale(const Rect& area, const Insets& border, float wanted);

std::vector<Polygon> Slices(const Rect& area, Vector2 spriteSize, const Insets& border, float scale, Color tint);
/// From the top-left corner.
std::vector<Polygon> Tiles(const Rect& area, Vector2 tileSize, Color tint);

std::vector<Polygon> Filled(const std::vector<Polygon>& shape, const Rect& area, FillDirection direction, float amount);
std::vector<Polygon> Dissolved(const std::vector<Polygon>& shape, const Rect& area, float amount);

} // namespace Korvel::Engine::ImageShapes
