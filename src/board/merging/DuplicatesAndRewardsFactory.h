#pragma once

#include <optional>
#include <vector>

#include "data/items/Product.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Korvel::Merge {

class Item;

/// The extra items that a merge can yield. They are made at a point of the canvas, and not yet placed.
namespace DuplicatesAndRewardsFactory {

/// Draws the reward for a merge into that product, if it has any.
std::optional<Product> GetRewardsProduct(const Product& product);
std::vector<ProductData> GetMergeRewardsProducts(const std::string& id, int order);
Ref<Item> CreateReward(Vector2 position, const Product& product);

/// Draws whether a merge into that product makes a duplicate.
bool IsAvailableDuplicates(const Product& product);
/// Null, with a warning, for a product that has none.
Ref<Item> CreateDuplicate(Vector2 position, const Product& product);

} // namespace DuplicatesAndRewardsFactory

} // namespace Korvel::Merge
