/*
 * Holds the state of one timer. It has no clock of its own: Start, Stop and Pause change its
 * state, and TimerManager, as its friend, creates it and calls Advance.
 */
#pragma once

#include "framework/time/ITimer.h"

namespace Korvel {

/// The timer that TimerManager makes and advances.
class Timer : public ITimer {
public:
    // Not part of ITimer, so whoever holds only the interface cannot subscribe to it.
    Event<ITimer&> Stopped;

    float DeltaTime() const override { return _deltaTime; }
    float Time() const override { return _time; }
    bool IsRunning() const override { return _isRunning; }
    bool IsPaused() const override { return _isPaused; }

    float Interval() const override { return _interval; }
    // Takes effect at the next Advance; setting it below the time already counted elapses nothing
    // by itself.
    void SetInterval(float seconds) override { _interval = seconds; }
    bool IgnoreTimeScale() const override { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

    void Start() override { OnStarted(); }
    void Stop() override { OnStopped(); }
    void Pause(bool paused) override { OnPaused(paused); }
    // Raises no event and does not look at the interval, so the caller deals with an overshoot, as
    // Cooldown does.
    void AddTime(float seconds) override { SetTime(_time + seconds); }

protected:
    virtual void OnStarted();
    virtual void OnStopped();
    virtual void OnPaused(bool paused);

private:
    friend class TimerManager;

    Timer() = default;

    void Advance(float seconds);
    void SetTime(float time);

    float _interval = 0;
    float _time = 0;
    float _deltaTime = 0;
    /// Since the pause flag last changed.
    float _duration = 0;
    bool _ignoreTimeScale = false;
    bool _isRunning = false;
    bool _isPaused = false;
};

} // namespace Korvel
