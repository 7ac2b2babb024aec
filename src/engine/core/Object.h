#pragma once

#include <memory>
#include <utility>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// Tells whether one object still lives, and outlives it. Copies share the answer.
class Life {
public:
    Life() = default;
    Life(const Life& other) : _state(other._state) {
        if (_state)
            ++_state->Holders;
    }
    Life(Life&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Life() {
        if (_state)
            Release();
    }

    bool IsAlive() const { return _state && _state->Alive; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;

    struct State {
        int Holders = 1;
        bool Alive = true;
    };

    void Release();

    State* _state = nullptr;
};

/// The base of all that a Ref can point at and that can own handlers, routines and tweens, which end with it.
/// Nodes and components are objects; so is any plain class that subscribes to an event.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    /// A copy is another object: handles to the original do not follow it.
    Object(const Object&) : enable_shared_from_this() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const Life& GetLife() const;
    bool IsAlive() const { return !_life._state || _life._state->Alive; }

    /// For a shared object whose last holder may drop it during one of its own calls: `auto self = KeepAlive();`.
    [[nodiscard]] std::shared_ptr<const Object> KeepAlive() const { return weak_from_this().lock(); }

protected:
    /// Makes every handle read as null, ahead of the memory being freed.
    void EndLife();

private:
    mutable Life _life;
};

} // namespace Korvel::Engine
