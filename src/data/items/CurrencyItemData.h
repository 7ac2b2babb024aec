#pragma once

#include "data/items/CurrencyType.h"
#include "data/items/ItemData.h"

namespace Korvel::Merge {

/// The part of an item's record that the "CurrencyRewards" table fills.
struct ICurrencyData {
    std::shared_ptr<Merge::Reward> Reward;
};

/// An item that is collected for a reward.
struct BaseCurrencyItemData : ItemData, ICurrencyData {
    ItemType GetItemType() const override { return ItemType::Currency; }
    const FieldTable& Fields() const override;

    Merge::CurrencyType CurrencyType = Merge::CurrencyType::Money;
};

struct CurrencyItemData : BaseCurrencyItemData {};

} // namespace Korvel::Merge
