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

/// The events that the backend has not confirmed yet, oldest first. Each is kept with its text, so that a save turns
/// into text only the event that came; the stored text is the very one that a write of the whole record gives.
class TelemetryPrefsData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeTelemetryPrefsData";
    /// The most that the stored text holds, some hundred full batches or eight minutes of sending. Events can come
    /// faster than batches go, and the whole text is written at each one.
    static constexpr std::size_t MaxSize = 1'000'000;

    const std::vector<TelemetryEvent>& Events() const { return _events; }
    std::vector<TelemetryEvent> GetEvents(int take) const;

    /// Past the most that the store holds, the oldest events go, except the first `sending`, which are on their way.
    void Add(const TelemetryEvent& telemetry, int sending = 0);
    void Skip(int skip);

    void OnReaded() override {}
    void Reset() override { _events.clear(), _texts.clear(), _textsSize = 0; }
    const FieldTable& Fields() const override;

private:
    std::vector<TelemetryEvent>::const_iterator After(int count) const;
    /// Writes the texts of the events read from the store, which have none yet.
    void WriteTexts();
    /// The length of the stored text.
    std::size_t StoredSize() const;
    void Save();

    std::vector<TelemetryEvent> _events;
    /// The text of each event, in step with the events once WriteTexts has run.
    std::vector<std::string> _texts;
    std::size_t _textsSize = 0;
};

} // namespace Korvel::Merge
