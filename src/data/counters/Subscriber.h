#pragma once

#include "framework/messages/EventAggregator.h"

namespace Korvel::Merge {

/// Something of the player's that tells its listeners of its changes, through an aggregator of its own.
class Subscriber : public ISubscription {
public:
    void Subscribe(Ref<Object> listener) override { _messenger.Subscribe(listener); }
    void Unsubscribe(Ref<Object> listener) override { _messenger.Unsubscribe(listener); }

protected:
    EventAggregator _messenger;
};

/// A subscriber with one type of message.
template <class Message>
class SubscriberGeneric : public Subscriber {
public:
    void Publish(const Message& value) { _messenger.Publish(value); }
};

/// A store that values can be put into and taken out of.
template <class Value>
class IInventory {
public:
    virtual ~IInventory() = default;
    virtual void Add(Value data) = 0;
    virtual void Subtract(Value data) = 0;
};

template <class Value>
class ValueSubscriberGeneric : public Subscriber, public IInventory<Value> {};

} // namespace Korvel::Merge
