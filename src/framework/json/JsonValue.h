#pragma once

#include <initializer_list>
#include <utility>
#include <variant>

#include "engine/core/Json.h"
#include "framework/json/JsonData.h"

namespace Korvel {

/// One untyped JSON value. Reading yields null, bool, double, std::string, a shared JsonList or a shared JsonMap; the
/// other kinds are put in by code. A copy shares its map or list with the original.
class JsonValue {
    using Kinds =
        std::variant<std::nullptr_t, bool, int, std::int64_t, float, double, std::string, std::shared_ptr<JsonList>,
                     std::shared_ptr<JsonMap>, JsonData, std::vector<bool>, std::vector<int>, std::vector<std::int64_t>,
                     std::vector<float>, std::vector<double>, std::vector<std::string>, std::vector<JsonData>>;

public:
    JsonValue();
    JsonValue(const JsonValue&);
    JsonValue& operator=(const JsonValue&);
    /// A value that has been moved is null: a text of megabytes is not copied on its way.
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    JsonValue(std::nullptr_t);
    JsonValue(bool flag);
    JsonValue(int number);
    JsonValue(std::int64_t number);
    JsonValue(float number);
    JsonValue(double number);
    JsonValue(const char* text);
    JsonValue(std::string_view text);
    JsonValue(std::string text);
    JsonValue(JsonList list);
    JsonValue(JsonMap map);
    JsonValue(std::shared_ptr<JsonMap> map);
    JsonValue(const JsonData& view);
    template <class Element>
    JsonValue(std::vector<Element> list) : _value(std::move(list)) {}
    template <class T>
    JsonValue(const std::optional<T>& value) : JsonValue(value ? JsonValue(*value) : JsonValue()) {}

    /// Throws JsonError.
    static JsonValue Parse(std::string_view text);
    std::string JSON() const;

    static JsonValue FromTree(const Json& tree);
    /// The same, with the texts moved out of the tree.
    static JsonValue FromTree(Json&& tree);
    Json ToTree() const;

    bool IsNull() const { return As<std::nullptr_t>() != nullptr; }
    /// Null unless the value is of exactly this kind.
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&_value);
    }

private:
    Kinds _value;
};

/// The members of a JSON object, in insertion order: `JsonMap{{"Level", 3}, {"Name", name}}`.
class JsonMap {
public:
    using Entry = std::pair<std::string, JsonValue>;

    JsonMap() = default;
    JsonMap(std::initializer_list<Entry> entries);

    const JsonValue* Find(std::string_view key) const;
    /// A key that is already there keeps its place.
    void Set(std::string_view key, const JsonValue& value);
    void Set(std::string_view key, JsonValue&& value);
    void Remove(std::string_view key);

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Korvel
