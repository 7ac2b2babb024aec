/*
 * Routines that wait for game time, a condition or real time. The first two then call their
 * callback directly, without CallIfSet.
 */
#include "framework/routines/CoroutineUtil.h"

namespace Korvel::CoroutineUtil {

Routine WaitAndDo(float time, Action callback) {
    co_await Yielders::Get(time);
    callback();
}

Routine WaitUntil(std::function<bool()> predicate, Action callback) {
    co_await Wait::Until(predicate);
    callback();
}

Routine WaitForRealTime(float delay) {
    if (delay > 0)
        co_await Yielders::GetRealtime(delay);
}

} // namespace Korvel::CoroutineUtil
