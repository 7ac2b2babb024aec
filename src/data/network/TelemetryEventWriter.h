#pragma once

#include <string>

#include "framework/json/JsonValue.h"

namespace Korvel::Merge::TelemetryEventWriter {

/// Queues an event for the backend, or drops it if the game runs without one.
void Write(std::string name, const JsonValue& data);

} // namespace Korvel::Merge::TelemetryEventWriter
