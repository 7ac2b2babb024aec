#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace Korvel::Engine::Log {

/// Raised for every entry after it is written. What a handler logs in turn is written but not raised again.
Event<const LogEntry&>& Received();

} // namespace Korvel::Engine::Log
