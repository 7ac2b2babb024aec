#pragma once

#include "engine/core/Routine.h"

/// The waits that the game's routines use: `co_await Yielders::Get(0.5f);`. A wait is a plain value that allocates
/// nothing, so there is nothing to share.
namespace Korvel::Yielders {

inline Wait Get(float seconds) {
    return Wait::Seconds(seconds);
}

inline Wait GetRealtime(float seconds) {
    return Wait::RealSeconds(seconds);
}

inline Wait EndOfFrame() {
    return Wait::EndOfFrame();
}

/// The engine has no physics, so its next step is the next frame.
inline Wait FixedUpdate() {
    return Wait::NextFrame();
}

} // namespace Korvel::Yielders
