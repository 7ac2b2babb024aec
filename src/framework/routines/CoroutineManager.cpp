/*
 * Passes routines on to one host component, kept in a static Ref that all these functions share.
 * Initialize has to name the host first: starting without one logs an error, stopping without one
 * does nothing. The callback functions wrap their callback in CallAfter and start that on the
 * host.
 */
#include "framework/routines/CoroutineManager.h"

#include "engine/core/Statics.h"
#include "framework/core/Debugger.h"

namespace Korvel::CoroutineManager {

namespace {

Static<Ref<Component>> currentHost;

// Checks nothing itself, so callers test for a host first.
Component& Host() {
    return **currentHost;
}

bool CheckHost() {
    if (!IsInitialized())
        Debugger::LogError("Coroutine Manager is not initialized.");
    return IsInitialized();
}

// Awaits the same wait `times` times. With 0 or less the callback runs without waiting.
Routine CallAfter(Wait wait, int times, Action callback) {
    for (; times > 0; --times)
        co_await wait;
    CallIfSet(callback);
}

} // namespace

void Initialize(Ref<Component> host) {
    *currentHost = host;
}

bool IsInitialized() {
    // A host that has been destroyed also compares as null.
    return *currentHost != nullptr;
}

RoutineHandle StartCoroutine(Routine routine) {
    return CheckHost() ? Host().StartRoutine(std::move(routine)) : RoutineHandle();
}

Routine StartCoroutine(Routine routine, float delay) {
    if (!CheckHost())
        co_return;
    if (delay > 0)
        co_await Yielders::Get(delay);
    Host().StartRoutine(std::move(routine));
}

void StopCoroutine(const RoutineHandle& handle) {
    if (IsInitialized())
        handle.Stop();
}

void StopAllCoroutines() {
    if (IsInitialized())
        Host().StopAllRoutines();
}

void Stop() {
    // Stopping needs the host, so it comes before forgetting it.
    StopAllCoroutines();
    Initialize(nullptr);
}

void WaitForNextUpdate(Action callback) {
    StartCoroutine(CallAfter(Wait::NextFrame(), 1, std::move(callback)));
}

void WaitForFrame(Action callback, int frameToBeWaited) {
    StartCoroutine(CallAfter(Wait::EndOfFrame(), frameToBeWaited, std::move(callback)));
}

void WaitForNextFrame(Action callback) {
    WaitForFrame(std::move(callback), 1);
}

} // namespace Korvel::CoroutineManager
