#pragma once

#include <string>

#include "data/counters/Subscriber.h"
#include "engine/core/Event.h"

namespace Korvel::Merge {

// A counter's message carries the change, which is negative for a subtraction, and not the new value.

struct MoneySubscriberMessage {
    int Amount;
};
struct EnergySubscriberMessage {
    int Amount;
};
struct DiamondSubscriberMessage {
    int Amount;
};
struct XPSubscriberMessage {
    int Amount;
};
struct LevelSubscriberMessage {
    int Amount;
};
struct PurchasesSubscriberMessage {
    int Amount;
};
struct RewardedVideosSubscriberMessage {
    int Amount;
};
struct ToolSubscriberMessage {
    int Amount;
    std::string Type;
};

/// A number that the player owns or has reached.
class IntValueSubscriber : public ValueSubscriberGeneric<int> {
public:
    /// Raised with the change inside Add and Subtract; the counter's message arrives later.
    Event<int> ValueChanged;

    /// Both ignore a value of 0 or less. Subtracting can leave less than nothing: callers check that they can pay.
    void Add(int value) override;
    void Subtract(int value) override;
    virtual int Value() const = 0;

protected:
    virtual void SetValue(int value) = 0;
    virtual void OnPublished(int amount) = 0;
    virtual void OnValueChanged(int value) { ValueChanged.Raise(value); }

private:
    void Change(int amount);
};

/// The counter of a price that takes nothing from the player. It is stored nowhere and publishes nothing.
class FreeCurrencySubscriber : public IntValueSubscriber {
public:
    int Value() const override { return _value; }

private:
    void SetValue(int value) override { _value = value; }
    void OnPublished(int) override {}

    int _value = 0;
};

/// The same for the price that is a video.
class RewardedVideosSubscriber : public FreeCurrencySubscriber {};

} // namespace Korvel::Merge
