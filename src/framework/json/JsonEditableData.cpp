/*
 * Changes the map behind a JsonData view, with the chained setters going through With and Add so
 * that they share one rule for replacing an entry.
 */
#include "framework/json/JsonEditableData.h"

namespace Korvel {

namespace {

JsonValue ParseOrNull(std::string_view json) {
    return json.empty() ? JsonValue() : JsonValue::Parse(json);
}

} // namespace

JsonEditableData::JsonEditableData(std::string_view json) {
    const auto value = ParseOrNull(json);
    // Anything but an object leaves the empty map that the base constructor made.
    if (const auto* map = value.As<std::shared_ptr<JsonMap>>())
        _data = *map;
}

void JsonEditableData::Add(std::string name, JsonValue value) {
    // Set alone would keep the old place; removing first moves a replaced name to the end, so
    // adding a, b and a again gives b, a.
    Remove(name);
    _data->Set(name, value);
}

void JsonEditableData::Remove(std::string_view name) {
    _data->Remove(name);
}

JsonEditableData& JsonEditableData::AddJSONStringAsObject(std::string_view name, std::string_view json) {
    return With(name, ParseOrNull(json));
}

JsonEditableData& JsonEditableData::AddStringList(std::string_view name, std::vector<std::string> texts) {
    return With(name, std::move(texts));
}

JsonEditableData& JsonEditableData::AddObjectList(std::string_view name, std::vector<JsonData> views) {
    return With(name, std::move(views));
}

JsonEditableData& JsonEditableData::With(std::string_view name, const JsonValue& value) {
    Add(std::string(name), value);
    return *this;
}

} // namespace Korvel
