#pragma once

#include <memory>

#include "framework/time/ITimer.h"

namespace Korvel {

/// The registry of running timers. It has no pulse of its own: the game clock or the loading screen calls Update.
class TimerManager {
public:
    static std::shared_ptr<ITimer> CreateTimer();

    /// Advances the timers by the time since the last call. A timer started in between only joins at the end of this
    /// one, so it first advances in the next.
    static void Update();
    /// Raised at the end of every Update.
    static Event<>& Updated();

    /// Drops the timers without stopping them.
    static void Clear();

    /// The time that passes while paused is lost to every timer.
    static bool Paused();
    static void SetPaused(bool paused);
};

} // namespace Korvel
