#pragma once

#include <memory>
#include <vector>

#include "data/rewards/Reward.h"
#include "data/rewards/RewardComponent.h"
#include "data/rewards/RewardPrefabs.h"

namespace Korvel::Merge {

/// A list of reward views.
class RewardsContainer : public BaseComponent {
public:
    explicit RewardsContainer(Ref<Node> parent) : _parent(parent) {}

    Ref<Node> Parent() const { return _parent; }
    const std::vector<Ref<RewardComponent>>& Rewards() const { return _rewards; }

    /// Appends a view for each reward, in the look of a place: `Add<EnumToShopRewardAttribute>(rewards)`. A list that
    /// came from outside may hold a null, which has nothing to show.
    template <class Context>
    void Add(const std::vector<std::shared_ptr<Reward>>& rewards) {
        for (const auto& reward : rewards) {
            if (reward)
                Add(Context(reward->Type()), reward);
        }
    }
    /// Destroys every child of the parent at once.
    void Clear();

private:
    void Add(const EnumToPrefabAttribute& view, const std::shared_ptr<Reward>& reward);

    Ref<Node> _parent;
    std::vector<Ref<RewardComponent>> _rewards;
};

} // namespace Korvel::Merge
