#pragma once

#include "engine/scene/Node.h"
#include "framework/core/IDestructible.h"

namespace Korvel {

/// The base of the game's components: it turns the engine's start and destroy calls into events.
class BaseComponent : public Component, public virtual IDestructible {
public:
    Event<BaseComponent&> Started;
    /// Raised inside Destruct.
    Event<BaseComponent&> Destructed;
    /// Raised when the engine destroys the component, whether or not Destruct asked for that.
    Event<BaseComponent&> Destroyed;

    bool IsStarted() const { return _isStarted; }
    bool IsDestroyed() const override { return _isDestroyed; }

    /// Ends the component now, and destroys its whole node at the end of the frame.
    void Destruct() override;

protected:
    /// An override of any of these four also calls it.
    void OnStart() override;
    void OnDestroy() override;
    virtual void OnStarted();
    virtual void OnDestructed();

    void SetDestroyed(bool isDestroyed) { _isDestroyed = isDestroyed; }

private:
    bool _isStarted = false;
    bool _isDestroyed = false;
};

} // namespace Korvel
