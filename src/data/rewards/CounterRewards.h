/*
 * Declares the rewards that raise one of the player's numbers, with a shared base that adds,
 * cancels and displays. A concrete class supplies its type, its counter and an audio index, and
 * may replace the statistics step. Money, energy and diamonds are also currency rewards; XP and
 * tools are not, and record nothing as received.
 */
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
    Ref<Node> End() const override;
    void Cancel() override;

    // May be null; the reward then still changes its counter but updates no display.
    Ref<ICollector> Collector() const;
    // The live counter, which Add and Subtract change directly.
    virtual IntValueSubscriber& Subscriber() const = 0;

protected:
    // isCompleted decides when the display is updated, not whether the amount is added.
    void OnExecuted(bool isCompleted) override;
    void OnCompleted() override;
    // By default adds to a total named after the reward. An override replaces this step entirely.
    virtual void OnStatisticsChanged();

private:
    void UpdateCollector() const;
};

class MoneyReward : public IntSubscriberReward, public ICurrencyReward {
public:
    using IntSubscriberReward::IntSubscriberReward;
    RewardType Type() const override { return RewardType::Money; }
    IntValueSubscriber& Subscriber() const override;

private:
    int AudioIndex() const override { return 0; }
};

class EnergyReward : public IntSubscriberReward, public ICurrencyReward {
public:
    using IntSubscriberReward::IntSubscriberReward;
    RewardType Type() const override { return RewardType::Energy; }
    IntValueSubscriber& Subscriber() const override;

private:
    int AudioIndex() const override { return 4; }
};

class DiamondReward : public IntSubscriberReward, public ICurrencyReward {
public:
    using IntSubscriberReward::IntSubscriberReward;
    RewardType Type() const override { return RewardType::Diamonds; }
    IntValueSubscriber& Subscriber() const override;

private:
    int AudioIndex() const override { return 1; }
    void OnStatisticsChanged() override;
};

class XPReward : public IntSubscriberReward {
public:
    using IntSubscriberReward::IntSubscriberReward;
    RewardType Type() const override { return RewardType::XP; }
    IntValueSubscriber& Subscriber() const override;

private:
    int AudioIndex() const override { return 2; }
    // XP is itself kept in the statistics; no separate total of it is recorded.
    void OnStatisticsChanged() override {}
};

/// So many of the tool that CurrencyType names.
class ToolReward : public IntSubscriberReward {
public:
    using IntSubscriberReward::IntSubscriberReward;
    RewardType Type() const override { return RewardType::Tool; }
    bool IsPayable() const override;
    /// None for a tool that the game does not know.
    Sprite GetIcon() const override;
    /// Throws if there is no such tool.
    IntValueSubscriber& Subscriber() const override;

private:
    int AudioIndex() const override { return 2; }
    void OnStatisticsChanged() override {}
};

} // namespace Korvel::Merge
