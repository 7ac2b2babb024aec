#pragma once

#include "data/prices/Consumer.h"
#include "data/rewards/RewardType.h"

namespace Korvel::Merge {

/// A price that is paid from one of the player's counters, which must hold at least 1 even for an amount of 0.
class CounterConsumer : public Consumer {
public:
    bool IsActive() override;

protected:
    using Consumer::Consumer;

    /// Raises Activated from now on, whenever a message of the counter finds the affordability changed.
    template <class Message>
    void Follow(IntValueSubscriber& counter);
    bool IsFollowing() const { return _listener != nullptr; }

private:
    void OnReceiveMessage();

    std::shared_ptr<Object> _listener;
    bool _isActive = false;
};

/// Marks the prices that are a currency.
struct ICurrencyConsumer {};

/// A price in one of the currencies of the top bar.
class CurrencyConsumer : public CounterConsumer, public ICurrencyConsumer {
protected:
    using CounterConsumer::CounterConsumer;

    void OnExecuted(const Success& success) override;
    virtual void AddStatisticsValue();
    /// Which collector shows the currency.
    virtual RewardType Currency() const = 0;
};

class EnergyConsumer : public CurrencyConsumer {
public:
    explicit EnergyConsumer(int amount = 0);

    ConsumerType Type() const override { return ConsumerType::Energy; }
    IntValueSubscriber& Subscriber() override;
    Ref<Component> GetPopup() override;

private:
    RewardType Currency() const override { return RewardType::Energy; }
    void OnNonExecuted(const Action& failed) override;
};

class MoneyConsumer : public CurrencyConsumer {
public:
    explicit MoneyConsumer(int amount = 0);

    ConsumerType Type() const override { return ConsumerType::Money; }
    IntValueSubscriber& Subscriber() override;

private:
    RewardType Currency() const override { return RewardType::Money; }
};

class DiamondConsumer : public CurrencyConsumer {
public:
    explicit DiamondConsumer(int amount = 0);

    ConsumerType Type() const override { return ConsumerType::Diamonds; }
    IntValueSubscriber& Subscriber() override;
    Ref<Component> GetPopup() override;

private:
    RewardType Currency() const override { return RewardType::Diamonds; }
    void AddStatisticsValue() override;
};

/// So many of the tool that ID names.
class ToolConsumer : public CounterConsumer {
public:
    explicit ToolConsumer(std::string id = {}, int amount = 0) : CounterConsumer(amount), ID(std::move(id)) {}

    ConsumerType Type() const override { return ConsumerType::Tool; }
    /// Throws if there is no such tool.
    IntValueSubscriber& Subscriber() override;
    const FieldTable& Fields() const override;

    std::string ID;

private:
    std::string KindName() const override { return ID; }
};

} // namespace Korvel::Merge
