/*
 * Adds a currency and a reward to the fields that every item has. The reward is marked as not
 * saved, since the configuration fills it.
 */
#include "data/items/CurrencyItemData.h"

#include "data/rewards/Reward.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& BaseCurrencyItemData::Fields() const {
    static const FieldTable table(ItemData::Fields(), {{"CurrencyType", "CuT", &BaseCurrencyItemData::CurrencyType},
                                                       {"Reward", NotSaved, &BaseCurrencyItemData::Reward}});
    return table;
}

} // namespace Korvel::Merge
