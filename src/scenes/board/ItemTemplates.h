#pragma once

#include "board/items/BoardItemView.h"

namespace Korvel::Merge {

class ItemManager;

/// The height of a cell, and so of an item's node, which is a little wider.
constexpr float CellSide = 130;

/// The root of an item, as large as a cell.
Node& ItemNode(Node& parent, std::string name);
/// Adds the parts that every item has to the item's node.
Ref<BoardItemView> BuildItemView(Node& item);

/// The item factory, with a pool of every kind of item.
Ref<ItemManager> BuildItemManager(Node& parent);

} // namespace Korvel::Merge
