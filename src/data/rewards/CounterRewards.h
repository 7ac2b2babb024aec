#pragma once

#include "data/rewards/ICollector.h"
#include "data/rewards/Reward.h"

namespace Korvel::Merge {

class IntValueSubscriber;

/// A reward that adds to one of the player's counters.
class IntSubscriberReward : public Reward {
public:
    using Reward::Reward;

    /// The collector's pivot, unless another end was set.

    Ref<ICollector> Collector() const;

protected:
private:
    void UpdateCollector() const;
};

class MoneyReward : public IntSubscriberReward, public ICurrencyReward {
public:
    using IntSubscriberReward::IntSubscriberReward;
    RewardType Type() const override { return RewardType::Money; }

private:
    int AudioIndex() const override { return 0; }
};

class EnergyReward : public IntSubscriberReward, public ICurrencyReward {
public:
    using IntSubscriberReward::IntSubscriberReward;
    RewardType Type() const override { return RewardType::Energy; }

private:
    int AudioIndex() const override { return 4; }
};

class DiamondReward : public IntSubscriberReward, public ICurrencyReward {
public:
    using IntSubscriberReward::IntSubscriberReward;
    RewardType Type() const override { return RewardType::Diamonds; }

private:
    int AudioIndex() const override { return 1; }
};

class XPReward : public IntSubscriberReward {
public:
    using IntSubscriberReward::IntSubscriberReward;
    RewardType Type() const override { return RewardType::XP; }

private:
    int AudioIndex() const override { return 2; }
};

/// So many of the tool that CurrencyType names.
class ToolReward : public IntSubscriberReward {
public:
    using IntSubscriberReward::IntSubscriberReward;
    RewardType Type() const override { return RewardType::Tool; }
    /// Throws if there is no such tool.

private:
    int AudioIndex() const override { return 2; }
};

} // namespace Korvel::Merge
