#include "data/network/TelemetryPrefsData.h"

#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& TelemetryEvent::Fields() const {
    static const FieldTable table{{"Entity", "entity", &TelemetryEvent::Entity},
                                  {"Name", "name", &TelemetryEvent::Name},
                                  {"Data", "data", &TelemetryEvent::Data}};
    return table;
}

std::vector<TelemetryEvent> TelemetryPrefsData::GetEvents(int take) const {
    return {_events.begin(), After(take)};
}

void TelemetryPrefsData::Add(const TelemetryEvent& telemetry) {
    _events.push_back(telemetry);
    CacheSystem::Save(*this);
}

void TelemetryPrefsData::Skip(int skip) {
    _events.erase(_events.begin(), After(skip));
    CacheSystem::Save(*this);
}

const FieldTable& TelemetryPrefsData::Fields() const {
    static const FieldTable table{{"Events", &TelemetryPrefsData::_events}};
    return table;
}

std::vector<TelemetryEvent>::const_iterator TelemetryPrefsData::After(int count) const {
    return _events.begin() + std::clamp(count, 0, static_cast<int>(_events.size()));
}

} // namespace Korvel::Merge
