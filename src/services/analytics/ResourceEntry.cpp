/*
 * Flattens a reward or a price into one analytics record, naming the currency after its enum
 * value, moving in the caller's item type and ID, and leaving Name empty.
 */
#include "services/analytics/ResourceEntry.h"

#include "data/prices/Consumer.h"
#include "data/rewards/Reward.h"
#include "framework/serialization/EnumName.h"

namespace Korvel::Merge {

ResourceEntry ResourceEntry::Of(const Reward& reward, std::string itemType, std::string itemID) {
    return {EnumName(reward.Type()), reward.Amount, std::move(itemType), std::move(itemID), {}};
}

ResourceEntry ResourceEntry::Of(const Consumer& price, std::string itemType, std::string itemID) {
    return {EnumName(price.Type()), price.Amount(), std::move(itemType), std::move(itemID), {}};
}

} // namespace Korvel::Merge
