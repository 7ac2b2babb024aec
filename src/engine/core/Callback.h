#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace Korvel::Engine {

/// A callback without arguments. It may be empty.
using Action = std::function<void()>;

inline void CallIfSet(const Action& action) {
    if (action)
        action();
}

/// Ties a closure to an owner, for an answer that may come after the owner has gone: it then does nothing.
template <class T, class Closure>
auto WhileAlive(T* owner, Closure closure) {
    return [owner = Ref<const Object>(ObjectOf(*owner)), closure = std::move(closure)](auto&&... arguments) mutable {
        if (!owner)
            return;
        const auto keep = owner->KeepAlive();
        closure(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// The same for a method of the owner.
template <class T, class Function, class Class>
auto WhileAlive(T* owner, Function Class::*method) {
    return WhileAlive(owner, std::bind_front(method, owner));
}

} // namespace Korvel::Engine
