#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/TimedCall.h"
#include "framework/core/BaseComponent.h"
#include "framework/time/DateTime.h"
#include "framework/time/IUpdateable.h"
#include "framework/time/ShortTimeFormats.h"

namespace Korvel {

namespace Engine {
class Text;
}

/// The game's clock, against which every stored time is compared, and the tick that moves the timers.
class TimerController : public BaseComponent {
public:
    /// The seconds between ticks.
    static constexpr float InvokeTime = 0.3f;

    struct Wiring {
        /// The server's time at sign-in; asked when the component starts.
        std::function<DateTime()> StartTime;
        /// Those of the first clock hold for the whole run.
        ShortTimeFormats Formats = {};
        /// Shows the clock, for debugging.
        Ref<Text> Display = {};
    };
    explicit TimerController(Wiring wiring);

    /// The start time plus the seconds since launch, which puts it ahead of the server by the time sign-in took.
    static DateTime Now();

    /// An object counts once, and is forgotten with the clock.
    static void Register(Ref<IUpdateable> updateable);
    static void Unregister(Ref<IUpdateable> updateable);
    /// Halts the timers; the clock and the tick go on.
    static void Pause(bool paused);

    /// Negative for a time in the future.
    static float GetElapsedTotalSeconds(DateTime time);
    /// The seconds until a time. This and the next two stop at 0.
    static float GetCooldownTotalSeconds(DateTime time);
    /// What is left of `duration` seconds that began at `time`.
    static float GetRemainingSeconds(DateTime time, float duration);
    /// Mind the type: a whole number counts days, and gives the seconds until that day begins.
    static float GetRemainingSeconds(DateTime time, int day);

    /// The two largest units, which stay together on a line: "1d 1h", "1h 0m", "2m 05s", "05s".
    static std::string GetRemainingTime(float seconds);
    /// The same in the given units rather than those of the run.
    static std::string GetRemainingTime(float seconds, const ShortTimeFormats& formats);

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void Tick();

    Wiring _wiring;
    TimedCall _tick;
    std::optional<DateTime> _timeAppBecameUnfocused;
};

} // namespace Korvel
