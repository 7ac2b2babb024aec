/*
 * Keeps a counted state that can outlive its object, so handles can still read that it died.
 */
#include "engine/core/Object.h"

namespace Korvel::Engine {

void Life::Release() {
    if (--_state->Holders == 0)
        delete _state;
}

Object::~Object() {
    if (_life._state)
        _life._state->Alive = false;
}

const Life& Object::GetLife() const {
    // Allocated on first request, with the object's own _life as first holder.
    if (!_life._state)
        _life._state = new Life::State;
    return _life;
}

void Object::EndLife() {
    GetLife()._state->Alive = false;
}

} // namespace Korvel::Engine
