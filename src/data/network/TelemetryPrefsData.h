#pragma once

#include <vector>

#include "data/player/PlayerInfo.h"
#include "framework/cache/IPrefsData.h"
#include "framework/json/JsonValue.h"

namespace Korvel::Merge {

struct TelemetryEvent : Record {
    /// Unset for an event from before the sign-in.
    std::optional<Merge::Entity> Entity;
    std::string Name;
    JsonValue Data;

    const FieldTable& Fields() const override;
};

/// The events that the backend has not confirmed yet, oldest first.
class TelemetryPrefsData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeTelemetryPrefsData";

    const std::vector<TelemetryEvent>& Events() const { return _events; }
    std::vector<TelemetryEvent> GetEvents(int take) const;

    void Add(const TelemetryEvent& telemetry);
    void Skip(int skip);

    void OnReaded() override {}
    void Reset() override { _events.clear(); }
    const FieldTable& Fields() const override;

private:
    std::vector<TelemetryEvent>::const_iterator After(int count) const;

    std::vector<TelemetryEvent> _events;
};

} // namespace Korvel::Merge
