/*
 * Keeps the list of running timers and moves them on by the time between two calls of Update.
 * CreateTimer hooks each timer's events to handlers that only queue a change, Update walks the
 * list, and ApplyChanges then works the queue off. All of it shares one static state, which also
 * holds the clock readings of the last Update.
 */
#include "framework/time/TimerManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "framework/time/Timer.h"

namespace Korvel {

namespace {

/// Handlers start and stop timers during the walk, so the list changes only after it.
struct ListChange {
    Ref<Timer> Subject;
    bool Joins;
};

struct State {
    std::vector<Ref<Timer>> Timers;
    std::vector<ListChange> Changes;
    double ScaledTime = 0;
    double UnscaledTime = 0;
    bool Paused = false;
    Event<> Updated;
};

Static<State> state;

// The cast holds because only CreateTimer subscribes this handler, and always to a Timer.
void Timer_Started(ITimer& timer) {
    state->Changes.push_back({static_cast<Timer&>(timer), true});
}

void Timer_Ended(ITimer& timer) {
    state->Changes.push_back({static_cast<Timer&>(timer), false});
}

// Changes apply in the order they came, so a timer stopped and restarted in one walk stays listed.
// The search keeps a timer from being listed, and so advanced, twice.
void ApplyChanges() {
    auto& timers = state->Timers;
    for (const auto& [timer, joins] : std::exchange(state->Changes, {})) {
        if (!joins)
            std::erase(timers, timer);
        else if (std::find(timers.begin(), timers.end(), timer) == timers.end())
            timers.push_back(timer);
    }
    std::erase(timers, nullptr);
}

} // namespace

std::shared_ptr<ITimer> TimerManager::CreateTimer() {
    const std::shared_ptr<Timer> timer(new Timer);
    timer->Started.Subscribe(&Timer_Started);
    timer->Stopped.Subscribe(&Timer_Ended);
    timer->Elapsed.Subscribe(&Timer_Ended);
    return timer;
}

void TimerManager::Update() {
    if (!state->Paused) {
        const auto scaled = static_cast<float>(Time::Scaled() - state->ScaledTime);
        // The first call has no earlier reading to subtract, so it takes the length of the frame.
        const auto unscaled = state->UnscaledTime == 0 ? Time::UnscaledDelta()
                                                       : static_cast<float>(Time::Unscaled() - state->UnscaledTime);
        // By index, because a handler may end the scene and so call Clear.
        for (std::size_t index = 0; index < state->Timers.size(); ++index) {
            // A timer that a handler stopped earlier in this walk is still listed, so IsRunning is
            // asked here.
            if (Timer* timer = state->Timers[index].Get(); timer && timer->IsRunning())
                timer->Advance(timer->IgnoreTimeScale() ? unscaled : scaled);
        }
        ApplyChanges();
    }
    // Read even while paused; otherwise the first Update after a pause would hand the timers the
    // whole pause as one step.
    state->ScaledTime = Time::Scaled();
    state->UnscaledTime = Time::Unscaled();
    state->Updated.Raise();
}

Event<>& TimerManager::Updated() {
    return state->Updated;
}

void TimerManager::Clear() {
    state->Timers.clear();
}

bool TimerManager::Paused() {
    return state->Paused;
}

void TimerManager::SetPaused(bool paused) {
    state->Paused = paused;
}

} // namespace Korvel
