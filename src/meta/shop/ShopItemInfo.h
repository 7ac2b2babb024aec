#pragma once

#include "data/items/Product.h"

namespace Korvel::Merge {

class Reward;

/// What the shop's cards say about the items that they sell.
namespace ShopItemInfo {

/// Nothing for a reward that is not an item.
std::optional<Product> GetProduct(const Reward& reward);
bool IsCrate(const Reward& reward);

/// Opens the item popup without anything to buy: on a crate's contents, or on any other item's chain.
void Show(const Product& product);

} // namespace ShopItemInfo

} // namespace Korvel::Merge
