#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/cache/IPrefsData.h"
#include "framework/json/JsonEditableData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// The player's stored progress in each timed event, by the event's name.
class PlayerEventsData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergePlayerEventsData";

    std::vector<std::string> Keys() const { return _items.Keys(); }
    bool Contains(const std::string& key) const { return _items.Contains(key); }
    /// A copy, to be handed back through Update.
    std::optional<JsonEditableData> GetData(const std::string& key) const;
    /// All of it as one object, the way the backend takes it.
    std::string JSON() const;

    /// Add takes only a new name; the other two only a known one.
    void Add(const std::string& key, const JsonData& data);
    void Update(const std::string& key, const JsonData& data);
    void Remove(const std::string& key);
    void Reset(const JsonData& events);

    void Save();
    void OnReaded() override {}
    void Reset() override { _items.Clear(); }
    const FieldTable& Fields() const override;

private:
    OrderedMap<std::string, std::string> _items;
};

} // namespace Korvel::Merge
