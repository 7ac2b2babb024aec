#pragma once

#include "framework/json/JsonValue.h"

namespace Korvel {

/// A JSON view with setters that can be chained. Adding a name again replaces the earlier entry.
class JsonEditableData : public JsonData {
public:
    JsonEditableData() = default;
    /// Edits the other view's object, not a copy of it.
    explicit JsonEditableData(const JsonData& view) : JsonData(view) {}
    explicit JsonEditableData(const JsonMap& map) : JsonData(map) {}
    /// Empty for empty text and for JSON that is not an object; throws JsonError for malformed text.
    explicit JsonEditableData(std::string_view json);

    void Add(std::string name, JsonValue value);
    void Remove(std::string_view name);

    JsonEditableData& AddString(std::string_view name, std::string_view text) { return With(name, text); }
    JsonEditableData& AddBoolean(std::string_view name, bool flag) { return With(name, flag); }
    JsonEditableData& AddDate(std::string_view name, DateTime time) { return With(name, DateTimeParser::To(time)); }
    JsonEditableData& AddNumber(std::string_view name, int number) { return With(name, number); }
    JsonEditableData& AddNumber(std::string_view name, std::int64_t number) { return With(name, number); }
    JsonEditableData& AddNumber(std::string_view name, float number) { return With(name, number); }
    JsonEditableData& AddNumber(std::string_view name, double number) { return With(name, number); }
    /// Later edits of the other view show here.
    JsonEditableData& AddObject(std::string_view name, const IJsonData& view) { return With(name, view.BaseData()); }
    /// Stores what the text reads as, and null for empty text.
    JsonEditableData& AddJSONStringAsObject(std::string_view name, std::string_view json);

    template <class Number>
    JsonEditableData& AddNumberList(std::string_view name, std::vector<Number> numbers) {
        return With(name, std::move(numbers));
    }
    JsonEditableData& AddStringList(std::string_view name, std::vector<std::string> texts);
    JsonEditableData& AddObjectList(std::string_view name, std::vector<JsonData> views);

private:
    JsonEditableData& With(std::string_view name, const JsonValue& value);
};

} // namespace Korvel
