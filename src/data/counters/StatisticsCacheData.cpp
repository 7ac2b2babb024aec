/*
 * Holds the player's statistics twice: as the JSON text that is saved, and as a document parsed
 * from it on first use. Values change in the document, and WriteText turns it back into text,
 * which SetJSON saves if it differs. The names of changed values are collected on the side, so
 * that GetJson can give out just those.
 */
#include "data/counters/StatisticsCacheData.h"

#include "data/player/PlayerData.h"
#include "data/player/PlayerInfo.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonText.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

namespace {

constexpr const char* RetiredKeys[]{"Updated",         "BuildsReceived", "CleanersReceived", "DiscoversReceived",
                                    "RepairsReceived", "PaintsReceived", "BuildsSpent",      "CleanersSpent",
                                    "DiscoversSpent",  "RepairsSpent",   "PaintsSpent"};

/// The experience is kept a second time under this name, for the leaderboard of the player's country.
std::string CountryXPKey() {
    // For the country "DE" this is "XPDE"; without a country it is plain "XP".
    return "XP" + PlayerData::Info().CountryCode.value_or("");
}

} // namespace

void StatisticsCacheData::SetJSON(std::string json) {
    if (std::exchange(_json, json) != json)
        CacheSystem::Save(*this);
}

void StatisticsCacheData::Initialize(std::string json) {
    // The old document has to go first, or Data would return it instead of parsing the new text.
    _data.reset();
    SetJSON(std::move(json));
    for (const std::string& key : Data().Keys()) {
        // Drops the experience kept for other countries: after a move from "DE" to "FR", "XPDE"
        // goes while "XP" and "XPFR" stay.
        if (key.find("XP") != key.npos && key != "XP" && key != CountryXPKey())
            _data->Remove(key);
    }
    for (const char* key : RetiredKeys)
        _data->Remove(key);
    // The removals reach the text with the next GetValue or SetValue.
    _isTextStale = true;
}

int StatisticsCacheData::GetValue(const std::string& key) {
    // A statistic that is asked for before it was set becomes a stored 0, but is not marked as
    // changed.
    if (!Data().ContainsKey(key)) {
        _data->AddNumber(key, 0);
        _isTextStale = true;
    }
    if (_isTextStale)
        WriteText();
    if (const std::optional<int> value = _data->GetInt(key))
        return *value;
    throw JsonError("The statistic " + key + " is not a whole number");
}

void StatisticsCacheData::SetValue(const std::string& key, int value) {
    for (const std::string& name : {key == "XP" ? CountryXPKey() : key, key}) {
        Data().AddNumber(name, value);
        MarkChanged(name);
    }
    WriteText();
}

std::optional<std::string> StatisticsCacheData::GetJson(bool isReplaced) {
    if (!isReplaced)
        return _json;
    JsonEditableData changes;
    // Taking the list empties it, so each change is given out once and a second call straight
    // after returns nothing.
    for (const std::string& key : std::exchange(_changeIDs, {})) {
        if (const std::optional<std::int64_t> value = Data().GetNumber(key))
            changes.AddNumber(key, *value);
    }
    return changes.Keys().empty() ? std::nullopt : std::optional(changes.JSON());
}

void StatisticsCacheData::MarkChanged(const std::string& key) {
    if (std::ranges::find(_changeIDs, key) == _changeIDs.end())
        _changeIDs.push_back(key);
}

void StatisticsCacheData::OnReaded() {
    // An empty text is left alone, since parsing it would set the first level and save that.
    if (!_json.empty())
        Data();
}

const FieldTable& StatisticsCacheData::Fields() const {
    static const FieldTable table{{"JSON", &StatisticsCacheData::_json}};
    return table;
}

JsonEditableData& StatisticsCacheData::Data() {
    if (!_data) {
        _data = JsonEditableData(_json);
        // Levels start at 1. The document must exist before this call, because SetValue comes back
        // to Data and would otherwise recurse without end.
        if (_json.empty() || _data->GetInt("Level") == 0)
            SetValue("Level", 1);
    }
    return *_data;
}

void StatisticsCacheData::WriteText() {
    _isTextStale = false;
    SetJSON(_data->JSON());
}

} // namespace Korvel::Merge
