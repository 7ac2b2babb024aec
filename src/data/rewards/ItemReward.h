#pragma once

#include "data/items/Product.h"
#include "data/rewards/Reward.h"

namespace Korvel::Merge {

/// The item that a reward gives.
struct IItemReward {
    std::string ID;
    int Order = 0;
};

/// Copies of one item, which wait among the earned items until the player places them.
class ItemReward : public Reward, public IItemReward {
public:
    ItemReward() = default;
    ItemReward(const Product& product, int amount) : Reward(amount), IItemReward{product.ID, product.Order} {}

    RewardType Type() const override { return RewardType::Item; }
    /// The item must be one that the game can show.
    bool IsPayable() const override;
    Sprite GetIcon() const override;
    /// The play button, unless another end was set.
    Ref<Node> End() const override;
    void Cancel() override;
    const FieldTable& Fields() const override;

private:
    void OnExecuted(bool isCompleted) override;
};

} // namespace Korvel::Merge
