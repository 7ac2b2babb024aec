/*
 * Misusing a handle ends in a std::logic_error, which Guarded logs like any other exception
 * leaving a callback.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace Korvel::Engine {

void ThrowDeadRef(bool wasSet) {
    throw std::logic_error(wasSet ? "A destroyed object was used" : "A null handle was used");
}

void ThrowNotAnObject() {
    throw std::logic_error("Only a class derived from Object can be held by a handle or own a handler");
}

} // namespace Korvel::Engine
