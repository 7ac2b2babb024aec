#include "data/rewards/RewardManager.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "data/rewards/ItemReward.h"

namespace Korvel::Merge {

namespace {

auto KindOf(const Reward& reward) {
    const auto* item = dynamic_cast<const ItemReward*>(&reward);
    return std::tuple(reward.Type(), reward.Currency(), item ? Product(*item) : Product());
}

} // namespace

std::vector<std::shared_ptr<Reward>> RewardManager::Concat(const std::vector<std::shared_ptr<Reward>>& rewards) {
    std::vector<std::shared_ptr<Reward>> sums;
    for (const auto& reward : rewards) {
        if (!reward)
            continue;
        const auto sum = std::ranges::find(sums, KindOf(*reward), [](const auto& other) { return KindOf(*other); });
        if (sum == sums.end())
            sums.push_back(reward->Clone());
        else
            // Large amounts make the most that a counter holds rather than wrap round into a debt.
            (*sum)->Amount = static_cast<int>(
                std::clamp<std::int64_t>(std::int64_t{(*sum)->Amount} + reward->Amount, INT32_MIN, INT32_MAX));
    }
    return sums;
}

} // namespace Korvel::Merge
