/*
 * Stores each event's progress as JSON text under the event's name. Add, Update and Remove save at
 * once when they accept a name and otherwise do nothing. GetData parses a separate object, so
 * edits to it are lost unless handed back through Update.
 */
#include "data/events/PlayerEventsData.h"

#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

std::optional<JsonEditableData> PlayerEventsData::GetData(const std::string& key) const {
    const std::string* text = _items.Find(key);
    return text ? std::optional(JsonEditableData(*text)) : std::nullopt;
}

std::string PlayerEventsData::JSON() const {
    JsonEditableData all;
    // The texts go in as nested objects, not as quoted strings.
    for (const auto& [key, text] : _items)
        all.AddJSONStringAsObject(key, text);
    return all.JSON();
}

void PlayerEventsData::Add(const std::string& key, const JsonData& data) {
    if (Contains(key))
        return;
    _items[key] = data.JSON();
    Save();
}

void PlayerEventsData::Update(const std::string& key, const JsonData& data) {
    // Progress handed back after its event was removed does not bring the entry back.
    if (!Contains(key))
        return;
    _items[key] = data.JSON();
    Save();
}

void PlayerEventsData::Remove(const std::string& key) {
    if (_items.Remove(key))
        Save();
}

void PlayerEventsData::Reset(const JsonData& events) {
    // Replaces all entries and saves, whereas the Reset without arguments only clears them in
    // memory.
    _items.Clear();
    for (const auto& [key, value] : *events.BaseData())
        _items[key] = value.JSON();
    Save();
}

void PlayerEventsData::Save() {
    CacheSystem::Save(*this);
}

const FieldTable& PlayerEventsData::Fields() const {
    static const FieldTable table{{"Items", &PlayerEventsData::_items}};
    return table;
}

} // namespace Korvel::Merge
