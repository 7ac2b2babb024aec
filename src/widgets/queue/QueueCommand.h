#pragma once

#include "engine/core/Event.h"

namespace Korvel::Merge {

/// One step of the popup queue, held by a shared pointer. It may end at any time, also inside OnBegin.
class QueueCommand : public Object {
public:
    Event<QueueCommand&> Completed;
    Event<QueueCommand&> Canceled;
    Event<QueueCommand&> Activated;

    bool IsStarted() const { return _isStarted; }
    bool IsCompleted() const { return _isCompleted; }

    void Begin();
    void End();
    /// Drops the rest of the run.
    void Cancel();
    /// The step now waits for the player, who gets the input back.
    void Activate() { Activated.Raise(*this); }
    void Destruct() { OnDestructed(); }

protected:
    virtual void OnBegin() = 0;
    virtual void OnEnd() {}
    /// Runs just before OnEnd, and for a step that a cancelled run never begins.
    virtual void OnDestructed() {}

private:
    bool _isStarted = false;
    bool _isCompleted = false;
};

} // namespace Korvel::Merge
