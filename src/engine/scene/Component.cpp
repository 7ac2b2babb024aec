/*
 * Works out whether a component runs from its own flag, its node's activity and whether it is
 * ending, and calls the hooks when the answer changes. SetEnabled and NotifyDestroy both lead to
 * RefreshRunning.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Korvel::Engine {

Node& Component::GetNode() const {
    if (!_node)
        throw std::logic_error("A component has no node until it is created");
    return *_node;
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_node)
        RefreshRunning();
}

void Component::DestroyComponent() {
    Scene::Current().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!GetNode().IsActiveInHierarchy())
        return {};
    _hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false))
        Routines::StopAll(*this);
}

void Component::RefreshRunning() {
    // Disabling the component alone leaves its routines running.
    if (!_node->IsActiveInHierarchy())
        StopAllRoutines();

    const bool isRunning = _isEnabled && !_isEnding && _node->IsActiveInHierarchy();
    // The new state is stored before the hooks run, so a hook that calls SetEnabled compares
    // against it.
    if (std::exchange(_isRunning, isRunning) == isRunning)
        return;
    _node->ComponentChanged(*this);
    if (isRunning) {
        Scene::Current().List(*this);
        Guarded("OnEnabled", [this] { OnEnabled(); });
    } else {
        Guarded("OnDisabled", [this] { OnDisabled(); });
    }
}

void Component::NotifyDestroy() {
    if (std::exchange(_isEnding, true))
        return;
    // With the ending flag set, this calls OnDisabled on a running component before its OnDestroy.
    RefreshRunning();
    Guarded("OnDestroy", [this] { OnDestroy(); });
}

} // namespace Korvel::Engine
