#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/sdk/IBackendClient.h"

namespace Korvel::Merge {

class TelemetryPrefsData;
struct Entity;
struct TelemetryEvent;

/// Drains the stored queue of telemetry, one batch at a time. An event leaves it only when the backend has confirmed
/// it, or when it is too large ever to be sent.
class TelemetrySender : public Object {
public:
    void Load();
    /// Loads the queue if need be, and never fails the caller.
    void Add(const TelemetryEvent& telemetry);
    /// Events that have no entity are sent as this player's.
    void WriteEvents(const Entity& player);

private:
    std::vector<TelemetryEntry> NextBatch(const Entity& player) const;

    std::shared_ptr<TelemetryPrefsData> _data;
    /// The events at the head of the queue in the batch that is on its way.
    int _sending = 0;
};

} // namespace Korvel::Merge
