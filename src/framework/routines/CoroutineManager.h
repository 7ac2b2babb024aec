#pragma once

#include "engine/scene/Component.h"
#include "framework/routines/Yielders.h"

/// Runs routines for code that is not a component, on the host that each scene names. Without a host, whatever would
/// start a routine logs an error and does nothing.
namespace Korvel::CoroutineManager {

void Initialize(Ref<Component> host);
bool IsInitialized();

/// The routine ends with the host, not with its caller: one that uses an object must hold it or check a Ref to it.
RoutineHandle StartCoroutine(Routine routine);
/// Starts nothing by itself: the result, once run, starts `routine` on the host after the delay.
Routine StartCoroutine(Routine routine, float delay);

void StopCoroutine(const RoutineHandle& handle);
void StopAllCoroutines();
/// Stops every routine and forgets the host.
void Stop();

/// Calls back in the next frame.
void WaitForNextUpdate(Action callback);
/// Calls back when that many frames have ended, this one included.
void WaitForFrame(Action callback, int frameToBeWaited);
void WaitForNextFrame(Action callback);

} // namespace Korvel::CoroutineManager
