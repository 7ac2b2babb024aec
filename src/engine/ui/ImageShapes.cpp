/*
 * Builds the polygons of an image in two stages. Slices or Tiles first covers an area with
 * textured quads; Filled and Dissolved then take such a list and return a new one with parts cut
 * off or faded. Cutting goes through AddCut, where each half-plane is a point on its edge and a
 * direction towards the side that is kept. Y grows upwards, in the area as in the texture.
 */
#include "engine/ui/ImageShapes.h"

#include <array>
#include <numbers>

#include "engine/ui/Image.h"

namespace Korvel::Engine::ImageShapes {

namespace {

/// Adds to a shape what lies of another within all the half-planes.
void AddCut(std::vector<Polygon>& result, const std::vector<Polygon>& shape, std::initializer_list<HalfPlane> sides) {
    for (Polygon polygon : shape) {
        for (const HalfPlane& side : sides)
            polygon = side.Cut(polygon);
        // A polygon that lies outside one of the sides is left with too few corners to have an
        // area.
        if (polygon.size() >= 3)
            result.push_back(std::move(polygon));
    }
}

std::vector<Polygon> Pie(const std::vector<Polygon>& shape, Vector2 center, float amount, float sense) {
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    // The angle runs from twelve o'clock, and a sense of 1 is clockwise. This half-plane holds the
    // half turn that ends at the angle. At 0.25 it is the upper half, which leaves the top right
    // quarter of the first half. At 0.75 it is the lower half, which adds the bottom left quarter
    // to the whole first half.
    const HalfPlane swept{center, {-std::cos(angle) * sense, std::sin(angle)}};
    const HalfPlane firstHalf{center, {sense, 0}};
    const HalfPlane secondHalf{center, {-sense, 0}};
    // More than half a pie is not convex, so it is cut in two.
    std::vector<Polygon> pie;
    if (amount > 0.5f)
        AddCut(pie, shape, {firstHalf});
    AddCut(pie, shape, {amount > 0.5f ? secondHalf : firstHalf, swept});
    return pie;
}

/// Smooth blotches between 0 and 1, the same every time.
float Noise(Vector2 point) {
    const auto at = [](int x, int y) {
        std::uint32_t bits = x * 374761393u + y * 668265263u;
        bits = (bits ^ bits >> 13) * 1274126177u;
        return (bits >> 16) / 65535.0f;
    };
    // The cast rounds towards zero, which finds the cell's lower corner only for coordinates that
    // are not negative. Dissolved therefore measures from the area's minimum.
    const int x = static_cast<int>(point.X);
    const int y = static_cast<int>(point.Y);
    const float across = point.X - x;
    return Lerp(Lerp(at(x, y), at(x + 1, y), across), Lerp(at(x, y + 1), at(x + 1, y + 1), across), point.Y - y);
}

} // namespace

float CornerScale(const Rect& area, const Insets& border, float wanted) {
    // Corners of 20 and 20 in a width of 30 allow a scale of 0.75. An axis without corners sets no
    // limit, which also avoids a division by zero.
    const auto limit = [wanted](float length, float corners) { return corners > 0 ? length / corners : wanted; };
    return std::min(
        {wanted, limit(area.Width(), border.Left + border.Right), limit(area.Height(), border.Top + border.Bottom)});
}

std::vector<Polygon> Slices(const Rect& area, Vector2 spriteSize, const Insets& border, float scale, Color tint) {
    const Vector2 low{border.Left, border.Bottom};
    const Vector2 high{border.Right, border.Top};
    const Vector2 toUv{1 / spriteSize.X, 1 / spriteSize.Y};
    scale = CornerScale(area, border, scale);
    // The same four lines on each axis, once in the area and once in the texture. With a sprite 64
    // wide, borders of 16 and an area 200 wide, they lie at 0, 16, 184 and 200, and at 0, 0.25,
    // 0.75 and 1.
    const std::array<Vector2, 4> cuts{area.Min, area.Min + low * scale, area.Max - high * scale, area.Max};
    const std::array<Vector2, 4> uvs{Vector2{}, low * toUv, (spriteSize - high) * toUv, Vector2{1, 1}};

    std::vector<Polygon> slices;
    slices.reserve(9);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& lines) {
                return Rect{{lines[column].X, lines[row].Y}, {lines[column + 1].X, lines[row + 1].Y}};
            };
            // Borders of zero, or corners that fill the area, leave cells without a size.
            if (!cell(cuts).IsEmpty())
                slices.push_back(QuadOf(cell(cuts), cell(uvs), tint));
        }
    }
    return slices;
}

std::vector<Polygon> Tiles(const Rect& area, Vector2 tileSize, Color tint) {
    std::vector<Polygon> tiles;
    // Both tile sizes must be above zero, or the loops would never end.
    for (float top = area.Max.Y; top > area.Min.Y; top -= tileSize.Y) {
        for (float left = area.Min.X; left < area.Max.X; left += tileSize.X) {
            const Rect tile = area.Intersection({{left, top - tileSize.Y}, {left + tileSize.X, top}});
            // A tile cut off by the edge shows only part of the texture, its left and upper part.
            // Tiles of 40 in a width of 100 end with one 20 wide, which runs from 0 to 0.5.
            tiles.push_back(QuadOf(tile, {{0, 1 - tile.Height() / tileSize.Y}, {tile.Width() / tileSize.X, 1}}, tint));
        }
    }
    return tiles;
}

std::vector<Polygon> Filled(const std::vector<Polygon>& shape, const Rect& area, FillDirection direction,
                            float amount) {
    // Both axes are moved, but each direction below looks at only one. In an area from 0 to 100 at
    // 0.3, Rightwards keeps what is left of 30 and Leftwards what is right of 70.
    const Vector2 fromMin = Lerp(area.Min, area.Max, amount);
    const Vector2 fromMax = Lerp(area.Max, area.Min, amount);
    std::vector<Polygon> filled;
    switch (direction) {
    case FillDirection::Rightwards: AddCut(filled, shape, {{fromMin, {-1, 0}}}); break;
    case FillDirection::Leftwards: AddCut(filled, shape, {{fromMax, {1, 0}}}); break;
    case FillDirection::Upwards: AddCut(filled, shape, {{fromMin, {0, -1}}}); break;
    case FillDirection::Downwards: AddCut(filled, shape, {{fromMax, {0, 1}}}); break;
    case FillDirection::Clockwise: return Pie(shape, area.Center(), amount, 1);
    case FillDirection::CounterClockwise: return Pie(shape, area.Center(), amount, -1);
    }
    return filled;
}

std::vector<Polygon> Dissolved(const std::vector<Polygon>& shape, const Rect& area, float amount) {
    // With no shaders to hand, the shape is diced and each corner fades when the amount passes its noise.
    constexpr int Dice = 28;
    constexpr float BlotchesAcross = 7;
    constexpr float Softness = 0.25f;
    const Vector2 die = area.Size() / Dice;

    std::vector<Polygon> dice;
    for (int row = 0; row < Dice; ++row) {
        std::vector<Polygon> strip;
        AddCut(strip, shape, {{area.Min + die * row, {0, 1}}, {area.Min + die * (row + 1), {0, -1}}});
        for (int column = 0; column < Dice; ++column)
            AddCut(dice, strip, {{area.Min + die * column, {1, 0}}, {area.Min + die * (column + 1), {-1, 0}}});
    }

    // One factor for both axes keeps the blotches from being stretched in an oblong area.
    const float toNoise = BlotchesAcross / std::max(area.Width(), area.Height());
    for (Polygon& polygon : dice) {
        for (Vertex& corner : polygon) {
            const float noise = Noise((corner.Position - area.Min) * toNoise);
            // At 0 every corner keeps its alpha and at 1 every corner has lost it, whatever its
            // noise. At 0.5, a noise of 0.5 gives (0.75 - 0.625) / 0.25, which is half.
            // Neighbouring dice agree at a shared corner, as the noise depends on the position
            // alone.
            corner.Tint.A *= Clamp01((noise + Softness - amount * (1 + Softness)) / Softness);
        }
    }
    return dice;
}

} // namespace Korvel::Engine::ImageShapes
