#include "framework/json/JsonValue.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/json/JsonText.h"

namespace Korvel {

namespace {

/// Makes the tree of each kind of value.
struct TreeBuilder {
    Json operator()(const auto& scalar) const { return scalar; }
    Json operator()(float number) const { return JsonText::Widen(number); }
    Json operator()(const JsonValue& value) const { return value.ToTree(); }
    Json operator()(const JsonData& view) const { return (*this)(view.BaseData()); }
    Json operator()(const std::shared_ptr<JsonList>& list) const { return (*this)(*list); }

    Json operator()(const std::shared_ptr<JsonMap>& map) const {
        auto object = Json::object();
        for (const auto& [key, value] : *map)
            object[key] = value.ToTree();
        return object;
    }

    template <class Element>
    Json operator()(const std::vector<Element>& list) const {
        auto array = Json::array();
        for (const auto& element : list)
            array.push_back((*this)(element));
        return array;
    }
};

} // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue::~JsonValue() = default;

JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool flag) : _value(flag) {}
JsonValue::JsonValue(int number) : _value(number) {}
JsonValue::JsonValue(std::int64_t number) : _value(number) {}
JsonValue::JsonValue(float number) : _value(number) {}
JsonValue::JsonValue(double number) : _value(number) {}
JsonValue::JsonValue(const char* text) : JsonValue(std::string(text)) {}
JsonValue::JsonValue(std::string_view text) : JsonValue(std::string(text)) {}
JsonValue::JsonValue(std::string text) : _value(std::move(text)) {}
JsonValue::JsonValue(JsonList list) : _value(std::make_shared<JsonList>(std::move(list))) {}
JsonValue::JsonValue(JsonMap map) : _value(std::make_shared<JsonMap>(std::move(map))) {}
JsonValue::JsonValue(std::shared_ptr<JsonMap> map) : _value(map ? Kinds(map) : Kinds()) {}
JsonValue::JsonValue(const JsonData& view) : _value(view) {}

JsonValue JsonValue::Parse(std::string_view text) {
    return FromTree(JsonText::Parse(text));
}

std::string JsonValue::JSON() const {
    return JsonText::Write(ToTree());
}

JsonValue JsonValue::FromTree(const Json& tree) {
    if (tree.is_object()) {
        JsonMap map;
        for (auto entry = tree.begin(); entry != tree.end(); ++entry)
            map.Set(entry.key(), FromTree(*entry));
        return map;
    }
    if (tree.is_array()) {
        JsonList list;
        list.reserve(tree.size());
        for (const auto& element : tree)
            list.push_back(FromTree(element));
        return list;
    }
    if (tree.is_string())
        return tree.get<std::string>();
    if (tree.is_number())
        return tree.get<double>();
    if (tree.is_boolean())
        return tree.get<bool>();
    return nullptr;
}

Json JsonValue::ToTree() const {
    return std::visit(TreeBuilder(), _value);
}

JsonMap::JsonMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries)
        Set(key, value);
}

const JsonValue* JsonMap::Find(std::string_view key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    return entry == _entries.end() ? nullptr : &entry->second;
}

void JsonMap::Set(std::string_view key, const JsonValue& value) {
    if (const auto entry = std::ranges::find(_entries, key, &Entry::first); entry != _entries.end())
        entry->second = value;
    else
        _entries.emplace_back(key, value);
}

void JsonMap::Remove(std::string_view key) {
    if (const auto entry = std::ranges::find(_entries, key, &Entry::first); entry != _entries.end())
        _entries.erase(entry);
}

} // namespace Korvel
