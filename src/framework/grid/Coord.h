#pragma once

#include <compare>
#include <functional>
#include <string>

#include "engine/core/Namespace.h"

namespace Korvel {

/// A board cell: X is the column from the left and Y the row from the top.
struct Coord {
    int X = 0;
    int Y = 0;

    /// Up and Down follow the sign of Y, so adding Up moves one row down the screen.
    static const Coord Zero, One, Up, Down, Left, Right;
    /// No cell.
    static const Coord Default;

    static float Distance(Coord from, Coord to);

    constexpr Coord operator+(Coord other) const { return {X + other.X, Y + other.Y}; }
    constexpr Coord operator*(int factor) const { return {X * factor, Y * factor}; }
    constexpr auto operator<=>(const Coord&) const = default;

    std::string ToString() const;
};

inline constexpr Coord Coord::Zero{0, 0};
inline constexpr Coord Coord::One{1, 1};
inline constexpr Coord Coord::Up{0, 1};
inline constexpr Coord Coord::Down{0, -1};
inline constexpr Coord Coord::Left{-1, 0};
inline constexpr Coord Coord::Right{1, 0};
inline constexpr Coord Coord::Default{-1, -1};

/// The text that keys a cell in the board's save, such as "3-4".
namespace CoordFormat {

std::string Get(Coord coord);

} // namespace CoordFormat

} // namespace Korvel

template <>
struct std::hash<Korvel::Coord> {
    std::size_t operator()(Korvel::Coord coord) const {
        return static_cast<std::size_t>(coord.X) * 397 ^ static_cast<std::size_t>(coord.Y);
    }
};
