#include "framework/messages/EventAggregator.h"

#include <algorithm>

#include "engine/core/Frame.h"

namespace Korvel {

void IEventAggregator::Post(Ref<Object> subscriber, std::function<void()> deliver) {
    // A shared object is kept alive for its message. A component cannot be, and misses it if it is destroyed first.
    Frame::Post([subscriber, keptAlive = subscriber->KeepAlive(), deliver = std::move(deliver)] {
        if (subscriber)
            deliver();
    });
}

void EventAggregator::Subscribe(Ref<Object> subscriber) {
    _subscribers.push_back(subscriber);
}

void EventAggregator::Unsubscribe(Ref<Object> subscriber) {
    if (const auto found = std::find(_subscribers.begin(), _subscribers.end(), subscriber); found != _subscribers.end())
        _subscribers.erase(found);
}

const std::vector<Ref<Object>>& EventAggregator::LiveSubscribers() {
    std::erase(_subscribers, nullptr);
    return _subscribers;
}

} // namespace Korvel
