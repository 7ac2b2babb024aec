#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace Korvel {

/// Receives the messages of one type. An Object may derive from several of these, publicly.
template <class Message>
class ISubscriber {
public:
    virtual ~ISubscriber() = default;
    virtual void OnReceiveMessage(const Message& message) = 0;
};

/// Something that can be listened to: `Subscribe(this)`.
class ISubscription {
public:
    virtual ~ISubscription() = default;

    /// For every type of message that the object receives. It is held weakly; subscribing twice delivers twice.
    virtual void Subscribe(Ref<Object> subscriber) = 0;
    /// Undoes one Subscribe. What was published before still arrives.
    virtual void Unsubscribe(Ref<Object> subscriber) = 0;
};

/// A subscription that can also be published to.
class IEventAggregator : public ISubscription {
public:
    /// Posts a copy to each subscriber of this type. They get it after this call, at the next drain of the post queue.
    template <class Message>
    void Publish(const Message& message) {
        for (const Ref<Object>& subscriber : LiveSubscribers()) {
            if (const auto receiver = subscriber.As<ISubscriber<Message>>())
                Post(subscriber, [receiver, message] { receiver->OnReceiveMessage(message); });
        }
    }

protected:
    /// In subscription order.
    virtual const std::vector<Ref<Object>>& LiveSubscribers() = 0;

private:
    static void Post(Ref<Object> subscriber, std::function<void()> deliver);
};

/// The channel through which one record tells its listeners of its changes.
class EventAggregator final : public IEventAggregator {
public:
    void Subscribe(Ref<Object> subscriber) override;
    void Unsubscribe(Ref<Object> subscriber) override;

private:
    const std::vector<Ref<Object>>& LiveSubscribers() override;

    std::vector<Ref<Object>> _subscribers;
};

} // namespace Korvel
