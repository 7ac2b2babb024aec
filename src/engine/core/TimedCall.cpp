/*
 * Keeps timed calls in one shared list, which After and Every append to and RunDue walks,
 * comparing due times with scaled time. The list owns the entries and a handle only refers to one
 * weakly, so Cancel marks an entry and the end of RunDue erases it.
 */
#include "engine/core/TimedCall.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Korvel::Engine {

struct TimedCall::Entry {
    Ref<const Object> Owner;
    Action Call;
    double Due = 0;
    float Interval = 0;
    bool IsOver = false;
};

namespace {

Static<std::vector<std::shared_ptr<TimedCall::Entry>>> entries;

} // namespace

TimedCall TimedCall::After(const Object& owner, float delay, Action action) {
    // An interval of 0 makes RunDue end the entry at its first call.
    return Every(owner, 0, std::move(action), delay);
}

TimedCall TimedCall::Every(const Object& owner, float interval, Action action, float delay) {
    TimedCall call;
    call._entry = entries->emplace_back(new Entry{owner, std::move(action), Time::Scaled() + delay, interval});
    return call;
}

bool TimedCall::IsPending() const {
    const auto entry = _entry.lock();
    return entry && entry->Owner && !entry->IsOver;
}

void TimedCall::Cancel() const {
    if (const auto entry = _entry.lock())
        entry->IsOver = true;
}

void TimedCall::RunDue() {
    const double now = Time::Scaled() + 1e-6;
    // The count is taken beforehand, so a call that an action adds waits for the next visit, even
    // without a delay.
    for (std::size_t index = 0, count = entries->size(); index < count; ++index) {
        Entry& entry = *(*entries)[index];
        if (entry.IsOver || !entry.Owner || entry.Due > now)
            continue;
        // Both fields are settled before the action runs, so an action that cancels its own handle
        // is not overruled afterwards. Due moves on from the old due time, not from now: with an
        // interval of 1, a call due at 5 and made at 5.3 is next due at 6.
        entry.Due += entry.Interval;
        entry.IsOver = entry.Interval <= 0;
        const auto owner = entry.Owner->KeepAlive();
        Guarded("a timed call", entry.Call);
    }
    std::erase_if(*entries, [](const auto& entry) { return entry->IsOver || !entry->Owner; });
}

} // namespace Korvel::Engine
