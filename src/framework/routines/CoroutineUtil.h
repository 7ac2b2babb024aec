#pragma once

#include "engine/core/Callback.h"
#include "framework/routines/Yielders.h"

/// Common small routines, for the caller to start.
namespace Korvel::CoroutineUtil {

Routine WaitAndDo(float time, Action callback);
Routine WaitUntil(std::function<bool()> predicate, Action callback);
/// Ends at once for a delay of 0 or less.
Routine WaitForRealTime(float delay);

} // namespace Korvel::CoroutineUtil
