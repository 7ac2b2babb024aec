#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/JsonText.h"
#include "framework/serialization/EnumName.h"
#include "framework/serialization/KindTable.h"
#include "framework/serialization/Record.h"

namespace Korvel {
class DateTime;
class JsonData;
class JsonValue;
} // namespace Korvel

namespace Korvel::Serialization {

/// A value does not fit the member that it is meant for. The message says where.
class RecordError : public JsonError {
public:
    using JsonError::JsonError;
};

/// How records are written. Reading has no settings.
struct JsonSerializerSettings {
    bool OmitNulls = false;
};

/// The few operations on a JSON tree that the templates below need, so that they compile without its definition.
namespace Tree {

bool IsNull(const Json& json);
void ForEachElement(const Json& array, const std::function<void(const Json&)>& visit);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);
/// The "Type" number of an object, in any capitalisation.
std::optional<int> TypeOf(const Json& object);
int ParseKey(const std::string& key);

void MakeArray(Json& json);
void MakeObject(Json& json);
Json& Append(Json& array);
Json& Member(Json& object, const std::string& key);

void Read(const Json& json, bool& value);
void Read(const Json& json, int& value);
void Read(const Json& json, std::int64_t& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, DateTime& value);
void Read(const Json& json, JsonValue& value);
void Read(const Json& json, JsonData& value);
/// Members that the object lacks keep their values.
void Read(const Json& json, Record& record);

void Write(Json& json, bool value);
void Write(Json& json, int value);
void Write(Json& json, std::int64_t value);
void Write(Json& json, float value);
void Write(Json& json, double value);
void Write(Json& json, const std::string& value);
void Write(Json& json, const DateTime& value);
void Write(Json& json, const JsonValue& value);
void Write(Json& json, const JsonData& value);
void Write(Json& json, const Record& record, const JsonSerializerSettings& settings);

} // namespace Tree

/// Reads and writes values of one type. Specialise it to let records hold another.
template <class T>
struct Codec {
    static void Read(const Json& json, T& value) { Tree::Read(json, value); }
    static void Write(Json& json, const T& value, const JsonSerializerSettings& settings) {
        if constexpr (std::derived_from<T, Record>)
            Tree::Write(json, value, settings);
        else
            Tree::Write(json, value);
    }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Json& json, T& value) {
        std::string text;
        Tree::Read(json, text);
        value = FromText(text);
    }
    static void Write(Json& json, T value, const JsonSerializerSettings&) {
        Tree::Write(json, static_cast<int>(value));
    }
    /// Takes a name as well as a number.
    static T FromText(const std::string& text) {
        auto named = ParseEnum<T>(text);
        return named ? *named : static_cast<T>(Tree::ParseKey(text));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value) {
        if (Tree::IsNull(json))
            value.reset();
        else
            Codec<T>::Read(json, value.emplace());
    }
    static void Write(Json& json, const std::optional<T>& value, const JsonSerializerSettings& settings) {
        if (value)
            Codec<T>::Write(json, *value, settings);
    }
};

/// The base of a family of records, whose class is chosen by the "Type" member.
template <class T>
concept RecordFamily = requires {
    { T::Kinds() } -> std::same_as<const KindTable<T>&>;
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value) {
        value = Tree::IsNull(json) ? nullptr : Create(json);
        if (value)
            Codec<T>::Read(json, *value);
    }
    static void Write(Json& json, const std::shared_ptr<T>& value, const JsonSerializerSettings& settings) {
        if (value)
            Codec<T>::Write(json, *value, settings);
    }

private:
    static std::shared_ptr<T> Create(const Json& json) {
        if constexpr (RecordFamily<T>) {
            auto type = Tree::TypeOf(json);
            return type ? T::Kinds().Create(*type) : nullptr;
        } else {
            return std::make_shared<T>();
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list) {
        list.clear();
        Tree::ForEachElement(json, [&](const Json& element) {
            T value{};
            Codec<T>::Read(element, value);
            list.push_back(std::move(value));
        });
    }
    static void Write(Json& json, const std::vector<T>& list, const JsonSerializerSettings& settings) {
        Tree::MakeArray(json);
        for (const T& value : list)
            Codec<T>::Write(Tree::Append(json), value, settings);
    }
};

/// Maps are objects, whose keys are texts, decimal numbers or the names of an enumeration's values.
template <class Map, class Key, class Value>
struct MapCodec {
    static void Read(const Json& json, Map& map) {
        map = {};
        Tree::ForEachMember(
            json, [&](const std::string& key, const Json& member) { Codec<Value>::Read(member, map[ToKey(key)]); });
    }
    static void Write(Json& json, const Map& map, const JsonSerializerSettings& settings) {
        Tree::MakeObject(json);
        for (const auto& [key, value] : map)
            Codec<Value>::Write(Tree::Member(json, ToText(key)), value, settings);
    }

private:
    static Key ToKey(const std::string& text) {
        if constexpr (std::is_enum_v<Key>)
            return Codec<Key>::FromText(text);
        else if constexpr (std::is_integral_v<Key>)
            return Tree::ParseKey(text);
        else
            return text;
    }
    static std::string ToText(const Key& key) {
        if constexpr (std::is_enum_v<Key>)
            return EnumName(key);
        else
            return fmt::to_string(key);
    }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> : MapCodec<OrderedMap<Key, Value>, Key, Value> {};

template <class Key, class Value>
struct Codec<std::map<Key, Value>> : MapCodec<std::map<Key, Value>, Key, Value> {};

} // namespace Korvel::Serialization
