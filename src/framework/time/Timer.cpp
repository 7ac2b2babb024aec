/*
 * Moves a timer towards its interval by the seconds given to Advance and reports each step. The
 * methods that raise events first keep the timer alive, because a handler may drop its last holder
 * and members are still used afterwards.
 */
#include "framework/time/Timer.h"

namespace Korvel {

void Timer::OnStarted() {
    const auto self = KeepAlive();
    _deltaTime = 0;
    SetTime(0);
    Started.Raise(*this);
    _isRunning = true;
}

void Timer::OnStopped() {
    const auto self = KeepAlive();
    Stopped.Raise(*this);
    _isRunning = false;
    _isPaused = false;
}

void Timer::OnPaused(bool paused) {
    if (std::exchange(_isPaused, paused) == paused)
        return;
    const auto self = KeepAlive();
    Paused.Raise(*this, paused, _duration);
    _duration = 0;
}

void Timer::Advance(float seconds) {
    const auto self = KeepAlive();
    _deltaTime = seconds;
    SetTime(_time + seconds);
    // Lands exactly on the interval, which the equality test below relies on: at 4.5 of 5, a step
    // of 1 gives 5, not 5.5.
    if (_time >= _interval)
        SetTime(_interval);

    if (_time == _interval) {
        // Cleared before the event, so that a handler can start the timer again and it stays
        // running.
        _isRunning = false;
        _isPaused = false;
        Elapsed.Raise(*this);
    } else {
        Updated.Raise(*this);
    }
}

void Timer::SetTime(float time) {
    _duration += _deltaTime;
    // A pause freezes only the counted time; the duration runs on, since Paused reports how long
    // either state held.
    if (!_isPaused)
        _time = time;
}

} // namespace Korvel
