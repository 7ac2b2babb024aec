#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rules/ConsumerType.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

class Consumer;
class Reward;

/// Something in the shop that can be claimed a number of times.
struct StockData : Record {
    const FieldTable& Fields() const override;

    /// The claims that remain. Negative is unlimited, and unset counts as sold out.
    std::optional<int> Left;
};

/// A booster or a special.
struct ShopItemData : StockData {
    const FieldTable& Fields() const override;

    std::shared_ptr<Merge::Consumer> Consumer;
    std::shared_ptr<Merge::Reward> Reward;
};

/// One item on sale today. Its price follows from the costs rule.
struct FlashSalesData : StockData {
    const FieldTable& Fields() const override;

    std::shared_ptr<Merge::Reward> Reward;
    Merge::ConsumerType ConsumerType = Merge::ConsumerType::Free;
};

/// One of the day's fixed offers. Without a price it is free.
struct DailySpecialsData : StockData {
    const FieldTable& Fields() const override;

    std::shared_ptr<Merge::Reward> Reward;
    std::shared_ptr<Merge::Consumer> Consumer;
};

/// Several rewards that are sold as one product of the store.
struct BundlesShopData : StockData {
    const FieldTable& Fields() const override;

    std::vector<std::shared_ptr<Reward>> Rewards;
    /// The keys of the card's bottom art, icon, badge and title.
    std::string Asset;
    std::string Icon;
    std::string Advantage;
    std::string Category;
};

} // namespace Korvel::Merge
