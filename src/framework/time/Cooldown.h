#pragma once

#include <memory>

#include "framework/time/DateTime.h"
#include "framework/time/ITimer.h"

namespace Korvel {

/// Something with time left.
class ICooldown {
public:
    virtual ~ICooldown() = default;
    virtual Korvel::TimeSpan TimeSpan() const = 0;
};

/// A countdown that moves with the ticks of the game clock. Dropping it ends it silently, also from its own handlers.
class Cooldown : public Object, public ICooldown {
public:
    Event<> Started;
    /// The seconds left, on every tick but the last, also while paused.
    Event<float> Updated;
    /// The new flag, and the seconds for which the old one held.
    Event<bool, float> Paused;
    Event<> Elapsed;
    Event<> Stopped;

    explicit Cooldown(bool ignoreTimeScale, float interval = 0);
    /// The arguments the wrong way round would otherwise convert without a word.
    template <class Seconds>
    Cooldown(Seconds interval, bool ignoreTimeScale) = delete;
    Cooldown(const Cooldown&) = delete;
    Cooldown& operator=(const Cooldown&) = delete;

    float Interval() const { return _timer->Interval(); }
    /// Also lengthens or shortens a countdown in progress.
    void SetInterval(float seconds);

    /// The seconds left; 0 when not counting.
    float Value() const { return _value; }
    void SetValue(float seconds) { _value = seconds; }
    Korvel::TimeSpan TimeSpan() const override { return Korvel::TimeSpan::FromSeconds(_value); }

    /// The seconds counted so far.
    float Time() const { return _timer->Time(); }
    bool IsRunning() const { return _timer->IsRunning(); }
    bool IsPaused() const { return _timer->IsPaused(); }

    /// Does nothing while running, or without an interval.
    void Start();
    void Stop();
    void Pause(bool paused) { _timer->Pause(paused); }
    /// Skips ahead, and elapses at once if nothing would be left. A negative amount puts time back.
    void AddSeconds(float seconds);

private:
    void Timer_Updated(ITimer& timer);
    void Timer_Elapsed();
    void Timer_Paused(ITimer& timer, bool paused, float duration);

    std::shared_ptr<ITimer> _timer;
    float _value = 0;
};

} // namespace Korvel
