#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Korvel::Engine {

/// The part of Event that does not depend on its arguments, compiled once.
class EventBase {
public:
    EventBase() = default;
    /// Subscriptions belong to one sender: copying a record that has events copies none of them.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    bool IsEmpty() const { return !_handlers || _handlers->empty(); }
    void Clear() { _handlers.reset(); }

protected:
    /// The bytes of a pointer to a function or a method, by which a handler is found again.
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    struct Handler {
        void (*Call)(const Handler&, void* const* arguments) = nullptr;
        const Object* Owner = nullptr;
        Key Function{};
        /// The receiver of a method, or the closure.
        void* Target = nullptr;
        std::shared_ptr<void> Closure;
        Life OwnerLife;
    };

    template <class Pointer>
    static Key KeyOf(Pointer pointer) {
        Key key{};
        std::memcpy(key.data(), &pointer, sizeof pointer);
        return key;
    }

    void Add(Handler handler);
    void RemoveLast(const Object* owner, const Key& function);
    void RemoveAll(const Object& owner);
    void Dispatch(void* const* arguments, std::string_view guard = {}) const;

private:
    std::vector<Handler>& Writable();

    std::shared_ptr<std::vector<Handler>> _handlers;
};

/// A multicast event. Raising it calls a snapshot of its handlers in subscription order, so handlers may subscribe,
/// unsubscribe and destroy the sender. Subscribing twice counts twice, removing an absent handler does nothing, and a
/// handler whose owner has died is skipped. A handler may leave out trailing arguments that it has no use for.
template <class... Args>
class Event : public EventBase {
public:
    template <class T, class Function, class Class>
    void Subscribe(T* owner, Function Class::*method) {
        auto call = [](const Handler& handler, void* const* arguments) {
            Function Class::*stored;
            std::memcpy(&stored, handler.Function.data(), sizeof stored);
            CallMethod(static_cast<Class*>(handler.Target), stored, arguments, Leading<Function Class::*, Class*>());
        };
        Add({call, &ObjectOf(*owner), KeyOf(method), static_cast<Class*>(owner)});
    }

    /// A closure that lives as long as `owner`.
    template <class T, class Closure>
    void Subscribe(T* owner, Closure closure) {
        Add(Wrap(&ObjectOf(*owner), std::move(closure)));
    }

    /// A free function, or a closure that depends on no object.
    template <class Closure>
    void Subscribe(Closure closure) {
        Add(Wrap(nullptr, std::move(closure)));
    }

    template <class T, class Function, class Class>
    void Unsubscribe(T* owner, Function Class::*method) {
        RemoveLast(&ObjectOf(*owner), KeyOf(method));
    }

    /// Removes a free function, or every handler of an owner.
    template <class T>
    void Unsubscribe(T* functionOrOwner) {
        if constexpr (std::is_function_v<T>)
            RemoveLast(nullptr, KeyOf(functionOrOwner));
        else
            RemoveAll(ObjectOf(*functionOrOwner));
    }

    /// An exception from a handler leaves through the raiser.
    void Raise(Args... arguments) const {
        void* const pointers[]{Erase(arguments)..., nullptr};
        Dispatch(pointers);
    }

    /// For the loop: an exception from a handler is logged, and the later handlers still run.
    void RaiseGuarded(std::string_view where, Args... arguments) const {
        void* const pointers[]{Erase(arguments)..., nullptr};
        Dispatch(pointers, where);
    }

private:
    template <std::size_t Index>
    using Argument = std::remove_reference_t<std::tuple_element_t<Index, std::tuple<Args...>>>;

    template <class T>
    static void* Erase(T& argument) {
        return const_cast<void*>(static_cast<const void*>(std::addressof(argument)));
    }

    /// The indices of as many arguments as the callable takes.
    template <class Callable, class... Receiver, std::size_t... Index>
    static constexpr auto Longest(std::index_sequence<Index...> indices) {
        if constexpr (std::is_invocable_v<Callable&, Receiver..., Argument<Index>&...>) {
            return indices;
        } else {
            static_assert(sizeof...(Index) > 0, "This handler's parameters do not fit the event's arguments");
            return Longest<Callable, Receiver...>(std::make_index_sequence < sizeof...(Index) ? sizeof...(Index) - 1
                                                                                              : 0 > ());
        }
    }
    template <class Callable, class... Receiver>
    static constexpr auto Leading() {
        return Longest<Callable, Receiver...>(std::index_sequence_for<Args...>());
    }

    template <class Class, class Method, std::size_t... Index>
    static void CallMethod(Class* receiver, Method method, [[maybe_unused]] void* const* arguments,
                           std::index_sequence<Index...>) {
        (receiver->*method)(*static_cast<Argument<Index>*>(arguments[Index])...);
    }
    template <class Closure, std::size_t... Index>
    static void CallClosure(Closure& closure, [[maybe_unused]] void* const* arguments, std::index_sequence<Index...>) {
        closure(*static_cast<Argument<Index>*>(arguments[Index])...);
    }

    template <class Closure>
    static Handler Wrap(const Object* owner, Closure closure) {
        auto call = [](const Handler& handler, void* const* arguments) {
            CallClosure(*static_cast<Closure*>(handler.Target), arguments, Leading<Closure>());
        };
        Key key{};
        if constexpr (std::is_pointer_v<Closure>)
            key = KeyOf(closure);
        auto* stored = new Closure(std::move(closure));
        void (*destroy)(void*) = [](void* target) { delete static_cast<Closure*>(target); };
        return {call, owner, key, stored, std::shared_ptr<void>(static_cast<void*>(stored), destroy)};
    }
};

} // namespace Korvel::Engine
