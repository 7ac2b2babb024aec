/*
 * Turns cells into positions and back, flipping Y on the way because rows count downwards while
 * positions grow upwards.
 */
#include "framework/grid/Grid.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Korvel {

Grid::Grid(int column, int row, float cellWidth, float cellHeight)
    : _column(column), _row(row), _cellSize{cellWidth, cellHeight} {}

Vector2 Grid::GetPosition(Coord coord) const {
    return BottomLeft() + _cellSize * Vector2{coord.X + 0.5f, _row - coord.Y - 0.5f};
}

Coord Grid::GetCoord(Vector2 position) const {
    const Vector2 offset = position - BottomLeft();
    // With 4 rows of height 1, an offset of 3.5 gives 4 - 4 = row 0, and the border at 3 gives row
    // 1.
    return {static_cast<int>(std::floor(offset.X / _cellSize.X)),
            _row - static_cast<int>(std::ceil(offset.Y / _cellSize.Y))};
}

bool Grid::IsValid(Coord coord) const {
    return coord.X >= 0 && coord.X < _column && coord.Y >= 0 && coord.Y < _row;
}

std::size_t Grid::IndexOf(Coord coord) const {
    // Qualified so that an override of IsValid cannot let through a cell that has no index.
    if (!Grid::IsValid(coord))
        throw std::out_of_range(fmt::format("Cell {} lies outside the grid.", coord.ToString()));
    return static_cast<std::size_t>(coord.Y * _column + coord.X);
}

} // namespace Korvel
