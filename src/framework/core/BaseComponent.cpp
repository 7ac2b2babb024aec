/*
 * Raises the life-cycle events of a component. Destruct sets the flag first, so listeners to
 * Destructed already see it as destroyed; Destroyed follows when the engine calls OnDestroy.
 */
#include "framework/core/BaseComponent.h"

namespace Korvel {

void BaseComponent::Destruct() {
    _isDestroyed = true;
    OnDestructed();
    GetNode().Destroy();
}

void BaseComponent::OnStart() {
    OnStarted();
}

void BaseComponent::OnDestroy() {
    _isDestroyed = true;
    Destroyed.Raise(*this);
}

void BaseComponent::OnStarted() {
    _isStarted = true;
    Started.Raise(*this);
}

void BaseComponent::OnDestructed() {
    Destructed.Raise(*this);
}

} // namespace Korvel
