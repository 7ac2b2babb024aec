#pragma once

#include <functional>

#include "data/items/Product.h"
#include "data/player/PlayerData.h"
#include "data/shop/ShopData.h"
#include "framework/json/JsonData.h"

namespace Korvel::Merge {

/// Draws the flash sales of one refresh. A level that one draw takes from the pool is gone for the next.
class FlashSalesDraw {
public:
    using Pool = PlayerData::LevelsByChain;
    using Filter = std::function<bool(const Product&)>;

    /// Each draw that empties the pool goes on with a fallback pool of its own.
    FlashSalesDraw(Pool pool, std::function<Pool()> getFallback)
        : _pool(std::move(pool)), _getFallback(std::move(getFallback)) {}

    /// Gives fewer entries than the odds ask for when both pools run out.
    std::vector<std::shared_ptr<FlashSalesData>> Draw(const std::vector<JsonData>& odds, ConsumerType type,
                                                      const Filter& accepts = {});

private:
    Pool _pool;
    std::function<Pool()> _getFallback;
};

} // namespace Korvel::Merge
