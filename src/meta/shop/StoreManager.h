#pragma once

#include "framework/json/JsonData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

class Reward;

/// Looks products up in the "Stores" table. The player's own offers and bundles take precedence over it.
namespace StoreManager {

using Rewards = std::vector<std::shared_ptr<Reward>>;

JsonData Stores();
/// Nothing for a section that is missing, or is a list.
std::optional<JsonData> GetOriginalStore(const std::string& name);
/// The section as the player is to see it.
std::optional<JsonData> GetStore(const std::string& name);

/// In percent; 0 for a product without one.
int GetDiscount(const std::string& storeName, const std::string& productId);

/// These give new objects, which the caller may change, and none for a product that is not found.
Rewards GetRewards(const std::string& productId);
Rewards GetOriginalRewards(const std::string& productId);
Rewards GetRewards(const std::optional<JsonData>& store, const std::string& productId);
Rewards ToRewards(const JsonData& productData);

/// Whether it is one of the player's offers or bundles, with none left.
bool IsSoldOut(const std::string& productId);

/// A record in the form of a product of the table.
JsonData ToProduct(const Record& record);

} // namespace StoreManager

} // namespace Korvel::Merge
