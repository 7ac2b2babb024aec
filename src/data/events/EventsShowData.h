#pragma once

#include <string>

#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// When one event's popup may next show by itself.
struct ShowData : Record {
    /// Whether today's showing is still to come.
    bool CanShowed() const;
    /// Uses up today's showing.
    void OnShowed();
    const FieldTable& Fields() const override;

    std::string Start;
};

/// Lets each event's popup show by itself once a day. A day's showing counts only once the popup has shown.
class EventsShowData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeEventsShowData";

    /// True until the popup has shown on this day of the game clock.
    bool CanShowed(const std::string& name) const;
    /// Saves.
    void OnShowed(const std::string& name);

    void OnReaded() override {}
    void Reset() override { _items.Clear(); }
    void Validate() const override;
    const FieldTable& Fields() const override;

private:
    OrderedMap<std::string, ShowData> _items;
};

} // namespace Korvel::Merge
