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
    // Each sum's kind, in the same order: a claim of a full inbox sums thousands of rewards into a few.
    std::vector<decltype(KindOf(std::declval<const Reward&>()))> kinds;
    for (const auto& reward : rewards) {
        if (!reward)
            continue;
        auto kind = KindOf(*reward);
        const auto sum = std::ranges::find(kinds, kind);
        if (sum == kinds.end()) {
            sums.push_back(reward->Clone());
            kinds.push_back(std::move(kind));
        } else {
            // Large amounts make the most that a counter holds rather than wrap round into a debt.
            int& amount = sums[sum - kinds.begin()]->Amount;
            amount =
                static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} + reward->Amount, INT32_MIN, INT32_MAX));
        }
    }
    return sums;
}

} // namespace Korvel::Merge
