#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/grid/Coord.h"

namespace Korvel {

/// The geometry of a board's cells, in a plane whose origin is the board's centre. Row 0 is at the top.
class Grid {
public:
    Grid(int column, int row, float cellWidth, float cellHeight);
    virtual ~Grid() = default;

    int Column() const { return _column; }
    int Row() const { return _row; }
    Vector2 CellSize() const { return _cellSize; }
    Vector2 BoardSize() const { return {_cellSize.X * _column, _cellSize.Y * _row}; }

    /// The centre of a cell.
    Vector2 GetPosition(Coord coord) const;
    /// The cell under a position, which need not be a valid one. A border belongs to the cell right of it or below it.
    Coord GetCoord(Vector2 position) const;
    virtual bool IsValid(Coord coord) const;

protected:
    /// A cell's number in reading order. Throws std::out_of_range outside the board.
    std::size_t IndexOf(Coord coord) const;

private:
    Vector2 BottomLeft() const { return BoardSize() * -0.5f; }

    int _column;
    int _row;
    Vector2 _cellSize;
};

/// A grid that holds a value in each cell.
template <class T>
class GridOf : public Grid {
public:
    GridOf(int column, int row, float cellWidth, float cellHeight, const T& defaultValue = {})
        : Grid(column, row, cellWidth, cellHeight), _values(static_cast<std::size_t>(column * row), defaultValue) {}

    decltype(auto) operator[](Coord coord) { return _values[IndexOf(coord)]; }
    T GetValue(Coord coord) const { return _values[IndexOf(coord)]; }
    void SetValue(Coord coord, T value) { (*this)[coord] = std::move(value); }

private:
    std::vector<T> _values;
};

} // namespace Korvel
