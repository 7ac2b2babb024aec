#pragma once

#include <functional>
#include <memory>

#include "engine/core/Namespace.h"

namespace Korvel::Engine {

/// The one list of all global state, which lets the game quit and start again inside one process.
namespace Statics {

/// Adds a function that puts some global state back to what it was at launch.
void Register(std::function<void()> reset);
void ResetAll();

} // namespace Statics

/// A global value that is made on first use and forgotten when the game quits. Declare it at namespace scope, as in
/// `Static<State> state;`, and use it like a pointer.
template <class T>
class Static {
public:
    Static() {
        Statics::Register([this] { _value.reset(); });
    }
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() {
        if (!_value)
            _value = std::make_unique<T>();
        return *_value;
    }
    T* operator->() { return &**this; }

private:
    std::unique_ptr<T> _value;
};

} // namespace Korvel::Engine
