#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/time/DateTimeParser.h"

namespace Korvel {

class JsonMap;
class JsonValue;
using JsonList = std::vector<JsonValue>;

/// Something that is a JSON object underneath. JsonValue.h has the map.
class IJsonData {
public:
    virtual ~IJsonData() = default;
    virtual const std::shared_ptr<JsonMap>& BaseData() const = 0;
};

/// A read-only view of a JSON object, whose getters yield nothing for a missing key, a null or a value of another
/// kind. It is a cheap handle: a copy shows the same object.
class JsonData : public IJsonData {
public:
    static constexpr std::string_view Format = DateTimeParser::Format;

    JsonData();
    /// Copies the entries; nested maps become views of their own.
    explicit JsonData(const JsonMap& map);
    /// The same, with the entries moved.
    explicit JsonData(JsonMap&& map);
    // Declaring the copies suppresses the moves, which would leave a view of nothing behind.
    JsonData(const JsonData&) = default;
    JsonData& operator=(const JsonData&) = default;

    const std::shared_ptr<JsonMap>& BaseData() const override { return _data; }
    std::string JSON() const;
    bool ContainsKey(std::string_view key) const;
    /// In insertion order.
    std::vector<std::string> Keys() const;

    /// A number read from text suits every number getter; one put in by code keeps its kind, and only GetNumber takes
    /// all four. A fraction is no whole number, as a text is none, and a whole number that does not fit throws
    /// JsonError.
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<std::int64_t> GetLong(std::string_view key) const;
    std::optional<std::int64_t> GetNumber(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<double> GetDouble(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<bool> GetBoolean(std::string_view key) const;
    /// Throws DateFormatError for a string that is not in Format.
    std::optional<DateTime> GetDate(std::string_view key) const;
    /// The nested view itself, or a copy where the object is a plain map.
    std::optional<JsonData> GetData(std::string_view key) const;

    /// These skip the elements of another kind.
    std::optional<std::vector<int>> GetIntList(std::string_view key) const;
    std::optional<std::vector<std::int64_t>> GetLongList(std::string_view key) const;
    std::optional<std::vector<float>> GetFloatList(std::string_view key) const;
    std::optional<std::vector<double>> GetDoubleList(std::string_view key) const;
    std::optional<std::vector<std::string>> GetStringList(std::string_view key) const;
    std::optional<std::vector<bool>> GetBooleanList(std::string_view key) const;
    std::optional<std::vector<JsonData>> GetDataList(std::string_view key) const;
    /// The stored list itself. Null for the typed lists that JsonEditableData adds.
    std::shared_ptr<JsonList> GetObjectList(std::string_view key) const;

protected:
    std::shared_ptr<JsonMap> _data;

private:
    static JsonValue ToType(const JsonValue& value);
};

} // namespace Korvel
