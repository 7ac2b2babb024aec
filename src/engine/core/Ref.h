#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace Korvel::Engine {

[[noreturn]] void ThrowDeadRef(bool wasSet);
[[noreturn]] void ThrowNotAnObject();

/// The Object behind a class or an interface.
template <class T>
const Object& ObjectOf(T& value) {
    if constexpr (std::is_convertible_v<T*, const Object*>)
        return value;
    else if (auto* object = dynamic_cast<const Object*>(&value))
        return *object;
    else
        ThrowNotAnObject();
}

/// A weak handle to an Object, by class or by interface. It is false once the target is destroyed, and using it then
/// throws. It converts from a pointer, a reference or a shared pointer, and to a reference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : _target(target) {
        if (target)
            _life = ObjectOf(*target).GetLife();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}

    /// The target, or null. Not to be stored.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }

    T* operator->() const {
        if (!_life.IsAlive())
            ThrowDeadRef(_target);
        return _target;
    }
    T& operator*() const { return *operator->(); }
    operator T&() const { return **this; }

    /// The same target as another class or interface, or null if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles are equal when they were made for the same object, living or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life == other._life;
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Life _life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Korvel::Engine
