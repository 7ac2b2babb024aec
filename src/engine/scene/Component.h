#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Korvel::Engine {

class Node;

/// A piece of behaviour or appearance that belongs to a node. Made by Node::Add; it has no node until OnCreated.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const;
    bool HasNode() const { return _node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active all the way up.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes this component alone at the end of the frame. Node::Destroy removes the whole node.
    void DestroyComponent();

    /// The routine ends when the component is destroyed or its node deactivated, and does not begin on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Inside Node::Add, active or not, with the wiring set.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, at the beginning of the first frame in which the component is active and enabled.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Handles to everything that is destroyed along with the component still work here.
    virtual void OnDestroy() {}
    virtual void OnSizeChanged() {}

    /// These reach the components that are active and enabled.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;

    /// Every frame once started. A component that does not override one of these is not asked again.
    virtual void OnUpdate() { _hasUpdate = false; }
    virtual void OnLateUpdate() { _hasLateUpdate = false; }

    void RefreshRunning();
    void NotifyDestroy();

    /// The owner, which outlives its components.
    Node* _node = nullptr;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isListed = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _hasRoutines = false;
    bool _isEnding = false;
};

} // namespace Korvel::Engine
