#pragma once

#include "engine/core/Event.h"

namespace Korvel {

/// Counts seconds up to an interval. It runs only for as long as somebody holds it.
class ITimer : public Object {
public:
    Event<ITimer&> Started;
    /// On every advance but the one that elapses, also while paused.
    Event<ITimer&> Updated;
    Event<ITimer&> Elapsed;
    /// The new flag, and the seconds for which the old one held.
    Event<ITimer&, bool, float> Paused;

    /// The seconds of the last advance.
    virtual float DeltaTime() const = 0;
    /// The seconds counted since Start.
    virtual float Time() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsPaused() const = 0;

    virtual float Interval() const = 0;
    virtual void SetInterval(float seconds) = 0;
    virtual bool IgnoreTimeScale() const = 0;
    virtual void SetIgnoreTimeScale(bool ignore) = 0;

    /// From 0, also when it is running.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Pause(bool paused) = 0;
    /// Has no effect on the time while paused.
    virtual void AddTime(float seconds) = 0;
};

} // namespace Korvel
