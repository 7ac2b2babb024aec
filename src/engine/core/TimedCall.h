#pragma once

#include "engine/core/Callback.h"

namespace Korvel::Engine {

/// A call made later, once or repeatedly, in game time. Unlike a routine it goes on while its owner is inactive; it
/// ends with the owner. A handle whose call has ended is harmless.
class TimedCall {
public:
    TimedCall() = default;

    static TimedCall After(const Object& owner, float delay, Action action);
    /// With no delay the first call is due at once: the loop makes it as soon as it reaches the timed calls.
    static TimedCall Every(const Object& owner, float interval, Action action, float delay = 0);

    bool IsPending() const;
    void Cancel() const;

    /// The loop's visit in each frame.
    static void RunDue();

    struct Entry;

private:
    std::weak_ptr<Entry> _entry;
};

} // namespace Korvel::Engine
