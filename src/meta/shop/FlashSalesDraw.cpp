/*
 * Draws random products for each row of the odds, which sets how many to draw, from which level
 * and with what stock. The object's own pool shrinks from call to call. Once it has nothing
 * acceptable left, the draw goes on with a fallback pool, fetched at most once a call.
 */
#include "meta/shop/FlashSalesDraw.h"

#include "data/rewards/ItemReward.h"
#include "engine/core/Random.h"

namespace Korvel::Merge {

namespace {

/// `decrease` counts down from the highest level; without it the lowest is taken.
std::ptrdiff_t ChooseLevel(const std::vector<int>& levels, std::optional<int> decrease) {
    // For three levels, no decrease gives index 0, a decrease of 0 gives 2, 1 or -1 gives 1, and 5
    // stops at 0. The list must not be empty.
    return decrease ? std::max<std::ptrdiff_t>(std::ssize(levels) - 1 - std::abs(*decrease), 0) : 0;
}

/// Takes levels of random chains out of the pool until the filter accepts one.
std::optional<Product> Take(FlashSalesDraw::Pool& pool, std::optional<int> decrease,
                            const FlashSalesDraw::Filter& accepts) {
    while (!pool.empty()) {
        auto& [id, levels] = *(pool.begin() + Random::Range(0, static_cast<int>(pool.size())));
        if (levels.empty()) {
            pool.Remove(id);
            continue;
        }
        const auto level = levels.begin() + ChooseLevel(levels, decrease);
        const Product product(id, *level);
        // Erased before the filter is asked, so a refused product cannot come up again from this
        // pool and the loop must end.
        levels.erase(level);
        if (!accepts || accepts(product))
            return product;
    }
    return std::nullopt;
}

} // namespace

std::vector<std::shared_ptr<FlashSalesData>> FlashSalesDraw::Draw(const std::vector<JsonData>& odds, ConsumerType type,
                                                                  const Filter& accepts) {
    std::vector<std::shared_ptr<FlashSalesData>> entries;
    std::optional<Pool> fallback;
    for (const JsonData& row : odds) {
        const auto decrease = row.GetInt("Decrease");
        for (int count = row.GetInt("Count").value_or(0); count > 0; --count) {
            auto product = Take(_pool, decrease, accepts);
            if (!product) {
                if (!fallback)
                    fallback = _getFallback();
                product = Take(*fallback, decrease, accepts);
            }
            // Both pools are now used up for this filter, so the remaining rows would get nothing
            // either.
            if (!product)
                return entries;

            FlashSalesData& entry = *entries.emplace_back(std::make_shared<FlashSalesData>());
            entry.Left = row.GetInt("Left").value_or(1);
            entry.ConsumerType = type;
            entry.Reward = std::make_shared<ItemReward>(*product, 1);
        }
    }
    return entries;
}

} // namespace Korvel::Merge
