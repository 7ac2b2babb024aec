#include "data/rewards/RewardManager.h"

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
            (*sum)->Amount += reward->Amount;
    }
    return sums;
}

} // namespace Korvel::Merge
