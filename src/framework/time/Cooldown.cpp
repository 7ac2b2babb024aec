/*
 * Turns a timer that counts up into a countdown. The timer's events drive it: each update takes
 * the step off the seconds left, and the elapse sets them to 0, before the cooldown raises its own
 * event.
 */
#include "framework/time/Cooldown.h"

#include <algorithm>

#include "framework/time/TimerManager.h"

namespace Korvel {

// Every method raises its event last, because a handler may drop the cooldown.

Cooldown::Cooldown(bool ignoreTimeScale, float interval) : _timer(TimerManager::CreateTimer()) {
    _timer->SetIgnoreTimeScale(ignoreTimeScale);
    _timer->SetInterval(interval);
    _timer->Elapsed.Subscribe(this, &Cooldown::Timer_Elapsed);
    _timer->Updated.Subscribe(this, &Cooldown::Timer_Updated);
    _timer->Paused.Subscribe(this, &Cooldown::Timer_Paused);
}

void Cooldown::SetInterval(float seconds) {
    // Must come before the timer gets the new interval, as it needs the old one: with 4 of 10
    // seconds left, a new interval of 15 leaves 9.
    if (IsRunning())
        _value += seconds - Interval();
    _timer->SetInterval(seconds);
}

void Cooldown::Start() {
    // Written as a negation so that a NaN interval is refused too.
    if (!(Interval() > 0) || IsRunning())
        return;
    _value = Interval();
    _timer->Start();
    Started.Raise();
}

void Cooldown::Stop() {
    _timer->Stop();
    _value = 0;
    Stopped.Raise();
}

void Cooldown::AddSeconds(float seconds) {
    const float remaining = _value - seconds;
    const float left = std::min(Interval(), remaining);
    if (remaining >= 0 && left != 0) {
        _value = left;
        _timer->AddTime(seconds);
    } else {
        // Stopping the timer does not raise its Elapsed, so the handler is called directly. With 4
        // seconds left, skipping exactly 4 already lands here.
        _timer->Stop();
        Timer_Elapsed();
    }
}

void Cooldown::Timer_Updated(ITimer& timer) {
    // A paused timer still sends updates; its step must not shorten the countdown.
    if (!timer.IsPaused())
        _value -= timer.DeltaTime();
    Updated.Raise(_value);
}

void Cooldown::Timer_Elapsed() {
    _value = 0;
    Elapsed.Raise();
}

void Cooldown::Timer_Paused(ITimer&, bool paused, float duration) {
    Paused.Raise(paused, duration);
}

} // namespace Korvel
