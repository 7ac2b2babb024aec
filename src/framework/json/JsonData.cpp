/*
 * Reads typed values out of a shared JsonMap. The getters look a key up and leave the entry, or
 * null if there is none, to Convert or ConvertList. These take a value of exactly the asked kind
 * as it is, and otherwise convert only doubles, plain maps and mixed lists, which is what parsing
 * yields. The constructors turn nested maps into views up front, so that GetData can hand out the
 * nested object itself.
 */
#include "framework/json/JsonData.h"

#include <cmath>
#include <concepts>
#include <limits>

#include <fmt/format.h>

#include "framework/json/JsonText.h"
#include "framework/json/JsonValue.h"

namespace Korvel {

namespace {

/// None for a fraction where a whole number is asked for, as for a text: a level of 0.5 is no level, and rounding it
/// would make it one that the game never reached.
template <class Number>
std::optional<Number> Narrow(double number) {
    if constexpr (std::integral<Number>) {
        if (std::isfinite(number) && std::trunc(number) != number)
            return std::nullopt;
        const double lowest = static_cast<double>(std::numeric_limits<Number>::min());
        // The largest 64-bit integer has no exact double, but minus the lowest, a power of two,
        // has. For a 32-bit int that bound is 2147483648: 2147483647 passes and 2147483648 throws.
        // NaN and the infinities, which the test for fractions lets past, throw here too.
        if (!(number >= lowest && number < -lowest))
            throw JsonError(fmt::format("{} does not fit a {}-bit integer.", number, sizeof(Number) * 8));
        return static_cast<Number>(number);
    } else {
        return static_cast<Number>(number);
    }
}

template <class T>
std::optional<T> Convert(const JsonValue* value) {
    if (!value)
        return std::nullopt;
    if (const auto* exact = value->As<T>())
        return *exact;
    if constexpr (std::same_as<T, JsonData>) {
        // Copies the map, so entries set through the result do not reach the stored one.
        if (const auto* map = value->As<std::shared_ptr<JsonMap>>())
            return JsonData(**map);
    } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
        // Parsed numbers are doubles. An int put in by code does not match here when a long is
        // asked for, and bool is kept out so that 1 is not read as true.
        if (const auto* number = value->As<double>())
            return Narrow<T>(*number);
    }
    return std::nullopt;
}

// From [1, "a", 2.5, 3] the ints are 1 and 3. A list that is not a JsonList must hold exactly T:
// an added list of ints yields no list of longs.
template <class T>
std::optional<std::vector<T>> ConvertList(const JsonValue* value) {
    const auto list = Convert<std::shared_ptr<JsonList>>(value);
    if (!list)
        return Convert<std::vector<T>>(value);
    std::vector<T> kept;
    for (const auto& element : **list) {
        if (auto converted = Convert<T>(&element))
            kept.push_back(std::move(*converted));
    }
    return kept;
}

} // namespace

// The map is there from the start, as the other methods use _data without a null check.
JsonData::JsonData() : _data(std::make_shared<JsonMap>()) {}

JsonData::JsonData(const JsonMap& map) : JsonData(JsonMap(map)) {}

JsonData::JsonData(JsonMap&& map) : _data(std::make_shared<JsonMap>(std::move(map))) {
    // Maps nested deeper are converted by the constructor of each new view, while maps inside
    // lists stay plain.
    for (auto& [key, value] : *_data) {
        if (value.As<std::shared_ptr<JsonMap>>())
            value = ToType(value);
    }
}

JsonValue JsonData::ToType(const JsonValue& value) {
    const auto* map = value.As<std::shared_ptr<JsonMap>>();
    return map ? JsonValue(JsonData(**map)) : value;
}

std::string JsonData::JSON() const {
    return JsonValue(_data).JSON();
}

// True for a key whose value is null, though its getter yields nothing.
bool JsonData::ContainsKey(std::string_view key) const {
    return _data->Find(key) != nullptr;
}

std::vector<std::string> JsonData::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : *_data)
        keys.push_back(key);
    return keys;
}

std::optional<std::int64_t> JsonData::GetNumber(std::string_view key) const {
    const auto* value = _data->Find(key);
    // Convert would take only a 64-bit integer or a double, so float and int are handled first:
    // 3.0f gives 3, and 2.5f gives nothing.
    if (const auto* number = value ? value->As<float>() : nullptr)
        return Narrow<std::int64_t>(*number);
    if (const auto* number = value ? value->As<int>() : nullptr)
        return *number;
    return Convert<std::int64_t>(value);
}

std::optional<DateTime> JsonData::GetDate(std::string_view key) const {
    const auto text = GetString(key);
    return text ? std::optional(DateTimeParser::FromExact(*text)) : std::nullopt;
}

std::optional<int> JsonData::GetInt(std::string_view key) const {
    return Convert<int>(_data->Find(key));
}

std::optional<std::int64_t> JsonData::GetLong(std::string_view key) const {
    return Convert<std::int64_t>(_data->Find(key));
}

std::optional<float> JsonData::GetFloat(std::string_view key) const {
    return Convert<float>(_data->Find(key));
}

std::optional<double> JsonData::GetDouble(std::string_view key) const {
    return Convert<double>(_data->Find(key));
}

std::optional<std::string> JsonData::GetString(std::string_view key) const {
    return Convert<std::string>(_data->Find(key));
}

std::optional<bool> JsonData::GetBoolean(std::string_view key) const {
    return Convert<bool>(_data->Find(key));
}

std::optional<JsonData> JsonData::GetData(std::string_view key) const {
    return Convert<JsonData>(_data->Find(key));
}

std::optional<std::vector<int>> JsonData::GetIntList(std::string_view key) const {
    return ConvertList<int>(_data->Find(key));
}

std::optional<std::vector<std::int64_t>> JsonData::GetLongList(std::string_view key) const {
    return ConvertList<std::int64_t>(_data->Find(key));
}

std::optional<std::vector<float>> JsonData::GetFloatList(std::string_view key) const {
    return ConvertList<float>(_data->Find(key));
}

std::optional<std::vector<double>> JsonData::GetDoubleList(std::string_view key) const {
    return ConvertList<double>(_data->Find(key));
}

std::optional<std::vector<std::string>> JsonData::GetStringList(std::string_view key) const {
    return ConvertList<std::string>(_data->Find(key));
}

std::optional<std::vector<bool>> JsonData::GetBooleanList(std::string_view key) const {
    return ConvertList<bool>(_data->Find(key));
}

std::optional<std::vector<JsonData>> JsonData::GetDataList(std::string_view key) const {
    // The check leaves out a typed list of views, which ConvertList alone would return.
    return GetObjectList(key) ? ConvertList<JsonData>(_data->Find(key)) : std::nullopt;
}

std::shared_ptr<JsonList> JsonData::GetObjectList(std::string_view key) const {
    return Convert<std::shared_ptr<JsonList>>(_data->Find(key)).value_or(nullptr);
}

} // namespace Korvel
