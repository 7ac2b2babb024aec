/*
 * Checks that an event calls its handlers in order of subscription, that a handler may change or
 * destroy the event while it is being raised, and that Ref and WhileAlive notice the end of their
 * target. Listener gathers what it hears in one string, so a single comparison shows both the
 * calls and their order.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include "engine/core/Callback.h"

namespace Korvel::Engine {
namespace {

struct Listener : Object {
    std::string Heard;

    void Both(int number, const std::string& text) { Heard += std::to_string(number) + text; }
    void First(int number) { Heard += std::to_string(number); }
    void None() { Heard += '.'; }
};

TEST(Event, CallsInOrderAndCountsEachSubscription) {
    Event<int, const std::string&> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::None);
    event.Subscribe(&listener, &Listener::Both);
    event.Subscribe(&listener, &Listener::None);
    event.Raise(1, "a");
    // Removes one of the two None subscriptions, the later one: the next raise adds ".2b", with
    // the dot still ahead of Both.
    event.Unsubscribe(&listener, &Listener::None);
    event.Unsubscribe(&listener, &Listener::First);
    event.Raise(2, "b");
    event.Unsubscribe(&listener);
    event.Raise(3, "c");
    EXPECT_EQ(listener.Heard, ".1a..2b");
}

TEST(Event, AChangeDuringARaiseWaitsForTheNextOne) {
    Event<> event;
    Listener leaving;
    Listener joining;
    event.Subscribe([&] {
        event.Unsubscribe(&leaving);
        // The second raise subscribes joining once more, yet it hears one dot then, from the
        // subscription made during the first.
        event.Subscribe(&joining, &Listener::None);
    });
    event.Subscribe(&leaving, &Listener::None);
    event.Raise();
    EXPECT_EQ(leaving.Heard + '|' + joining.Heard, ".|");
    event.Raise();
    EXPECT_EQ(leaving.Heard + '|' + joining.Heard, ".|.");
}

TEST(Event, AHandlerMayEndTheSenderItsOwnerAndLaterOwners) {
    auto event = std::make_unique<Event<>>();
    auto first = std::make_shared<Listener>();
    auto second = std::make_shared<Listener>();
    Listener last;
    event->Subscribe(first.get(), [&, self = first.get()] {
        // Drops the event and the sole owner of first while the handler runs. The write through
        // self below needs the raise to hold the handler's captures and first until the handler
        // returns.
        event.reset();
        first.reset();
        second.reset();
        self->Heard = std::string(100, 'x');
    });
    event->Subscribe(second.get(), [] { FAIL() << "Its owner is gone"; });
    event->Subscribe(&last, &Listener::None);
    event->Raise();
    EXPECT_EQ(last.Heard, ".");
}

TEST(Ref, ReadsAsNullAndThrowsOnceTheTargetIsGone) {
    auto listener = std::make_shared<Listener>();
    const Ref<Listener> handle = listener;
    const auto answer = WhileAlive(listener.get(), &Listener::First);
    std::function<void(int)>{answer}(4);
    EXPECT_EQ(handle->Heard, "4");

    listener.reset();
    // With the listener gone the call does nothing, though WhileAlive was given a raw pointer.
    std::function<void(int)>{answer}(5);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->None(), std::logic_error);
}

} // namespace
} // namespace Korvel::Engine
