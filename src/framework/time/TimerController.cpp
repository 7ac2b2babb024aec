/*
 * Runs the game clock. Each tick calls the registered objects, stores the current time, refreshes
 * an optional display and then advances the timers. The start time, formats and registered objects
 * sit in one state outside the component, which fills it in and clears the list when destroyed.
 * Helpers that compare a date with Now make sense only once OnStart has set the start time.
 */
#include "framework/time/TimerController.h"

#include <fmt/format.h>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/text/CompositeFormat.h"
#include "engine/ui/Text.h"
#include "framework/cache/CacheSystem.h"
#include "framework/cache/PlayerPrefsKey.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerManager.h"

namespace Korvel {

namespace {

struct State {
    DateTime StartTime;
    std::optional<ShortTimeFormats> Formats;
    std::vector<Ref<IUpdateable>> Updateables;
};

Static<State> state;

/// By index, so that an object that registers during the walk is part of it.
void ForEachUpdateable(const std::function<void(IUpdateable&)>& call) {
    auto& updateables = state->Updateables;
    std::erase(updateables, nullptr);
    // The size is read again at each step, as a call may register objects or clear the list.
    for (std::size_t index = 0; index < updateables.size(); ++index) {
        // Empty if the object was unregistered earlier in this walk.
        if (IUpdateable* updateable = updateables[index].Get()) {
            // The call may drop the object's last owner while its method is still running.
            const auto keptAlive = ObjectOf(*updateable).KeepAlive();
            call(*updateable);
        }
    }
}

} // namespace

TimerController::TimerController(Wiring wiring) : _wiring(std::move(wiring)) {}

DateTime TimerController::Now() {
    // Counts in unscaled time, so slowing the game down does not slow this clock.
    return state->StartTime.AddSeconds(Time::Unscaled());
}

void TimerController::Register(Ref<IUpdateable> updateable) {
    auto& updateables = state->Updateables;
    // A second registration is ignored, or the object would be called twice per tick.
    if (std::find(updateables.begin(), updateables.end(), updateable) == updateables.end())
        updateables.push_back(updateable);
}

void TimerController::Unregister(Ref<IUpdateable> updateable) {
    // The gap is closed before the next walk; closing it during one would skip the following object.
    std::replace(state->Updateables.begin(), state->Updateables.end(), updateable, Ref<IUpdateable>());
}

void TimerController::Pause(bool paused) {
    TimerManager::SetPaused(paused);
}

// Negative for a time still to come, which GetCooldownTotalSeconds turns round: 30 seconds ahead
// gives -30 here and 30 there.
float TimerController::GetElapsedTotalSeconds(DateTime time) {
    return static_cast<float>((Now() - time).TotalSeconds());
}

float TimerController::GetCooldownTotalSeconds(DateTime time) {
    return std::max(0.0f, -GetElapsedTotalSeconds(time));
}

// With a duration of 60, a time 45 seconds ago leaves 15.
float TimerController::GetRemainingSeconds(DateTime time, float duration) {
    return std::max(0.0f, duration - GetElapsedTotalSeconds(time));
}

// The argument's type picks the overload: an int counts days, a float seconds. This one runs to a
// midnight, not for full days: from 22:00 with one day, 3600 seconds are left at 23:00.
float TimerController::GetRemainingSeconds(DateTime time, int day) {
    return GetCooldownTotalSeconds(time.AddDays(day).Date());
}

std::string TimerController::GetRemainingTime(float seconds) {
    return GetRemainingTime(seconds, state->Formats.value_or(ShortTimeFormats()));
}

// Shows at most the two largest units and drops the rest. With the default formats 90061 seconds
// give "1d 1h", 65 give "1m 05s" and 5 give "05s".
std::string TimerController::GetRemainingTime(float seconds, const ShortTimeFormats& formats) {
    const auto span = TimeSpan::FromSeconds(seconds);
    const auto join = [&](const std::string& larger, const std::string& smaller) {
        return FormatComposite(formats.TwoUnits, larger, smaller);
    };
    if (span.Days() >= 1)
        return join(FormatComposite(formats.Day, span.Days()), FormatComposite(formats.Hour, span.Hours()));
    if (span.Hours() >= 1)
        return join(FormatComposite(formats.Hour, span.Hours()), FormatComposite(formats.Minute, span.Minutes()));

    const std::string padded = (span.Seconds() <= 9 ? "0" : "") + FormatComposite(formats.Second, span.Seconds());
    return span.Minutes() > 0 ? join(FormatComposite(formats.Minute, span.Minutes()), padded) : padded;
}

void TimerController::OnCreated() {
    // The first formats stay: the state outlives the component, and a later controller does not
    // replace them.
    if (!state->Formats)
        state->Formats = _wiring.Formats;
}

void TimerController::OnStart() {
    // Set before the tick is scheduled, because Tick reads Now.
    state->StartTime = _wiring.StartTime();
    _tick = TimedCall::Every(*this, InvokeTime, [this] { Tick(); });
    BaseComponent::OnStart();
}

void TimerController::OnDestroy() {
    // The scheduled call captures this, so it is cancelled before the rest is taken down.
    _tick.Cancel();
    state->Updateables.clear();
    TimerManager::Clear();
    BaseComponent::OnDestroy();
}

void TimerController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        _timeAppBecameUnfocused = Now();
        ForEachUpdateable([](IUpdateable& updateable) { updateable.OnFocused(false, 0); });
    } else if (const auto since = std::exchange(_timeAppBecameUnfocused, std::nullopt)) {
        const float seconds = GetElapsedTotalSeconds(*since);
        ForEachUpdateable([seconds](IUpdateable& updateable) { updateable.OnFocused(true, seconds); });
    }
}

void TimerController::Tick() {
    ForEachUpdateable(&IUpdateable::OnUpdated);
    // Read once, so that the stored and the displayed time agree.
    const DateTime now = Now();
    // The next launch reads it to learn how long the game was closed.
    CacheSystem::DataStorage().Write(PlayerPrefsKey::LastTime, DateTimeParser::To(now));
    if (_wiring.Display && _wiring.Display->GetNode().IsActive())
        _wiring.Display->SetText(fmt::format("{:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second()));
    TimerManager::Update();
}

} // namespace Korvel
