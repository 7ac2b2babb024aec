#pragma once

#include <string>

#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// When one event's popup may next show by itself.
struct ShowData : Record {
    /// Uses up today's showing.
    bool CanShowed();
    const FieldTable& Fields() const override;

    std::string Start;
};

/// Lets each event's popup show by itself once a day.
class EventsShowData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeEventsShowData";

    /// True for the first call of each day of the game clock. Saves.
    bool CanShowed(const std::string& name);

    void OnReaded() override {}
    void Reset() override { _items.Clear(); }
    void Validate() const override;
    const FieldTable& Fields() const override;

private:
    OrderedMap<std::string, ShowData> _items;
};

} // namespace Korvel::Merge
