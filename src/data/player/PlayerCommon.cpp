/*
 * Keeps one JSON object in two forms, the text that is saved and an editable copy parsed from it.
 * OnReaded builds the copy, reads are answered from it, and SetData changes it and then renews the
 * text, so the two stay in step after a write.
 */
#include "data/player/PlayerCommon.h"

#include "data/catalogues/ShortKeys.h"
#include "framework/cache/CacheSystem.h"
#include "framework/json/JsonText.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

void PlayerCommon::Initialize(std::string json) {
    _json = std::move(json);
    // OnReaded parses only when there is no copy, so the old one has to go first.
    _data.reset();
    OnReaded();
    CacheSystem::Save(*this);
}

bool PlayerCommon::Contains(std::string_view key) const {
    return _data && _data->ContainsKey(key);
}

std::optional<JsonData> PlayerCommon::GetData(std::string_view key) const {
    return _data ? _data->GetData(key) : std::nullopt;
}

void PlayerCommon::SetData(std::string_view key, const JsonData& data) {
    // Makes sure that there is a copy to change, as there is none before the first read or after a
    // reset.
    OnReaded();
    _json = _data->AddObject(key, data).JSON();
    CacheSystem::Save(*this);
}

JsonData PlayerCommon::Profile() const {
    return GetData(ShortKeysManager::ToShort("Profile")).value_or(JsonData());
}

void PlayerCommon::SetProfileValue(std::string key, JsonValue value) {
    JsonEditableData profile(Profile());
    profile.Add(std::move(key), std::move(value));
    SetData(ShortKeysManager::ToShort("Profile"), profile);
}

void PlayerCommon::OnReaded() {
    try {
        if (!_data)
            _data = JsonEditableData(_json.value_or(""));
    } catch (const JsonError&) {
        // Text that cannot be parsed counts as an empty object, so later calls still have a copy
        // to work with.
        _data.emplace();
    }
}

const FieldTable& PlayerCommon::Fields() const {
    static const FieldTable table{{"JSON", &PlayerCommon::_json}};
    return table;
}

} // namespace Korvel::Merge
