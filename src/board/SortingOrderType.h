#pragma once

/// The drawing orders of what must be seen above the board.
namespace Korvel::Merge::SortingOrderType {

constexpr int Selector = 60;
constexpr int Hint = 75;
constexpr int Drag = 80;
constexpr int Popup = 100;

} // namespace Korvel::Merge::SortingOrderType
