/*
 * Pins the geometry of a 7 by 9 grid of 100-unit cells around the origin, and the bounds check of
 * a grid that stores values.
 */
#include "framework/grid/Grid.h"

#include <gtest/gtest.h>

namespace Korvel {
namespace {

TEST(Grid, RowZeroIsAtTheTopAndBordersGoRightAndDown) {
    const Grid grid(7, 9, 100, 100);
    EXPECT_EQ(grid.GetPosition({0, 0}), (Vector2{-300, 400}));
    EXPECT_EQ(grid.GetPosition({6, 8}), (Vector2{300, -400}));
    // The corner {-250, 350} touches four cells and goes to the right and lower one, 1-1. A
    // position outside gets a coordinate past the edge, not an error.
    const std::pair<Vector2, std::string> cases[] = {
        {{-350, 450}, "0-0"}, {{0, 0}, "3-4"}, {{-250, 350}, "1-1"}, {{-351, 451}, "-1--1"}, {{350, -450}, "7-9"}};
    for (const auto& [position, cell] : cases)
        EXPECT_EQ(grid.GetCoord(position).ToString(), cell);
    EXPECT_TRUE(grid.IsValid({6, 8}));
    EXPECT_FALSE(grid.IsValid({7, 0}) || grid.IsValid({0, 9}) || grid.IsValid(Coord::Left));
}

TEST(Grid, HoldsAValueInEachCell) {
    GridOf<int> grid(7, 9, 100, 100, -1);
    grid.SetValue({2, 5}, 8);
    EXPECT_EQ((grid[{2, 5}]), 8);
    EXPECT_EQ(grid.GetValue({5, 2}), -1);
    EXPECT_THROW(grid.GetValue({7, 0}), std::out_of_range);
}

} // namespace
} // namespace Korvel
