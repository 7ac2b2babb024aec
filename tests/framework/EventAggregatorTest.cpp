/*
 * Publishes messages and checks who receives them in the next frame. The receivers are fixed when
 * a message is published, so later changes to the subscriptions do not affect it.
 */
#include "framework/messages/EventAggregator.h"

#include "framework/FrameworkTest.h"

namespace Korvel {
namespace {

struct Money {
    int Amount;
};
struct Tool {
    std::string Name;
};

// Base is Object for listeners held by shared pointers, or Component for one that lives on a node.
template <class Base>
struct Listener : Base, ISubscriber<Money>, ISubscriber<Tool> {
    Listener(std::string name, std::string& trace) : Name(std::move(name)), Trace(trace) {}

    void OnReceiveMessage(const Money& money) override { Trace += Name + std::to_string(money.Amount) + ' '; }
    void OnReceiveMessage(const Tool& tool) override { Trace += Name + tool.Name + ' '; }

    std::string Name;
    std::string& Trace;
};

class EventAggregatorTest : public FrameworkTest {
protected:
    auto Subscribed(std::string name) {
        const auto listener = std::make_shared<Listener<Object>>(name, _trace);
        _aggregator.Subscribe(listener);
        return listener;
    }
    std::string Deliver() {
        _app.Step();
        return TakeTrace();
    }

    EventAggregator _aggregator;
};

TEST_F(EventAggregatorTest, DeliversLaterInOrderToThoseSubscribedAtPublishing) {
    const auto a = Subscribed("a");
    const auto b = Subscribed("b");
    // A second subscription counts separately, so "a" gets the money twice.
    _aggregator.Subscribe(a);
    _aggregator.Publish(Money{1});
    // Nobody listens for a double, which is simply ignored.
    _aggregator.Publish(0.5);
    // Removes only the earlier subscription; the remaining one comes after "b", hence "bSaw aSaw".
    _aggregator.Unsubscribe(a);
    _aggregator.Publish(Tool{"Saw"});
    const auto late = Subscribed("late");
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(Deliver(), "a1 b1 a1 bSaw aSaw ");
}

TEST_F(EventAggregatorTest, OnlyAPendingDeliveryKeepsASubscriberAlive) {
    // The returned pointer is discarded, so this listener is gone before anything is published.
    Subscribed("gone");
    auto held = Subscribed("held");
    const Ref<Object> watched = held;
    _aggregator.Publish(Money{1});
    // The pending delivery is now the only owner, and it lets go once the message is delivered.
    held.reset();
    EXPECT_EQ(Deliver(), "held1 ");
    EXPECT_FALSE(watched);
}

TEST_F(EventAggregatorTest, AComponentDestroyedMeanwhileMissesItsMessage) {
    const auto component = Spawn<Listener<Component>>("component", _trace);
    _aggregator.Subscribe(component);
    const auto other = Subscribed("other");
    _aggregator.Publish(Money{1});
    // Destruction wins over the pending delivery: the component is skipped and the other still
    // gets its message.
    component->GetNode().DestroyNow();
    EXPECT_EQ(Deliver(), "other1 ");
}

} // namespace
} // namespace Korvel
