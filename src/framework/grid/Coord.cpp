/*
 * Measures the straight-line distance between two cells, counted in cells, and turns a cell into
 * its text.
 */
#include "framework/grid/Coord.h"

#include <cmath>

#include <fmt/format.h>

namespace Korvel {

float Coord::Distance(Coord from, Coord to) {
    const auto columns = static_cast<float>(to.X - from.X);
    const auto rows = static_cast<float>(to.Y - from.Y);
    // 3 columns and 4 rows apart make 5.
    return std::sqrt(columns * columns + rows * rows);
}

std::string Coord::ToString() const {
    return CoordFormat::Get(*this);
}

std::string CoordFormat::Get(Coord coord) {
    return fmt::format("{}-{}", coord.X, coord.Y);
}

} // namespace Korvel
