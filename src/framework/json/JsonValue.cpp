/*
 * Holds one JSON value as a variant and converts it to and from the library's trees. Parsing goes
 * from text through JsonText to a tree, which ValueOf walks down to build values; for writing,
 * TreeBuilder makes a tree again and JsonText turns it into text. Lists and maps made here are
 * held by shared pointer, so a copied value shares them. JsonMap keeps its entries in insertion
 * order and finds them by scanning.
 */
#include "framework/json/JsonValue.h"

#include <algorithm>
#include <utility>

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
        // Made explicitly, since a tree left at its default is null and an empty map must give an
        // empty object.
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
// Leaves null behind. A plain move would leave an empty pointer of the list or map kind, which
// TreeBuilder would dereference.
JsonValue::JsonValue(JsonValue&& other) noexcept : _value(std::exchange(other._value, Kinds())) {}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    _value = std::exchange(other._value, Kinds());
    return *this;
}

JsonValue::~JsonValue() = default;

JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool flag) : _value(flag) {}
JsonValue::JsonValue(int number) : _value(number) {}
JsonValue::JsonValue(std::int64_t number) : _value(number) {}
JsonValue::JsonValue(float number) : _value(number) {}
JsonValue::JsonValue(double number) : _value(number) {}
// Without this one, a string literal would choose the bool constructor, as a pointer turns into
// bool by a built-in conversion.
JsonValue::JsonValue(const char* text) : JsonValue(std::string(text)) {}
JsonValue::JsonValue(std::string_view text) : JsonValue(std::string(text)) {}
JsonValue::JsonValue(std::string text) : _value(std::move(text)) {}
JsonValue::JsonValue(JsonList list) : _value(std::make_shared<JsonList>(std::move(list))) {}
JsonValue::JsonValue(JsonMap map) : _value(std::make_shared<JsonMap>(std::move(map))) {}
// A null pointer becomes JSON null, so that TreeBuilder can dereference a held map unchecked.
JsonValue::JsonValue(std::shared_ptr<JsonMap> map) : _value(map ? Kinds(map) : Kinds()) {}
JsonValue::JsonValue(const JsonData& view) : _value(view) {}

JsonValue JsonValue::Parse(std::string_view text) {
    return FromTree(JsonText::Parse(text));
}

std::string JsonValue::JSON() const {
    return JsonText::Write(ToTree());
}

namespace {

/// From a tree that is kept, or from one whose texts may be moved.
template <class Tree>
JsonValue ValueOf(Tree&& tree) {
    // A const tree is copied from and any other is emptied, even one passed as an lvalue, so a
    // caller must pass a tree it keeps as const.
    constexpr bool isMoved = !std::is_const_v<std::remove_reference_t<Tree>>;
    // Returns a reference thanks to decltype(auto); a plain auto would build a new tree for each
    // child on the way down.
    const auto pass = [](auto& inner) -> decltype(auto) {
        if constexpr (isMoved)
            return std::move(inner);
        else
            return inner;
    };
    if (tree.is_object()) {
        JsonMap map;
        for (auto entry = tree.begin(); entry != tree.end(); ++entry)
            map.Set(entry.key(), ValueOf(pass(*entry)));
        return map;
    }
    if (tree.is_array()) {
        JsonList list;
        list.reserve(tree.size());
        for (auto& element : tree)
            list.push_back(ValueOf(pass(element)));
        return list;
    }
    if (tree.is_string()) {
        if constexpr (isMoved)
            return std::move(tree.template get_ref<std::string&>());
        else
            return tree.template get<std::string>();
    }
    // Whole numbers become doubles too, so one above 2 to the 53rd may be rounded:
    // 9007199254740993 becomes 9007199254740992.
    if (tree.is_number())
        return tree.template get<double>();
    if (tree.is_boolean())
        return tree.template get<bool>();
    return nullptr;
}

} // namespace

JsonValue JsonValue::FromTree(const Json& tree) {
    return ValueOf(tree);
}

JsonValue JsonValue::FromTree(Json&& tree) {
    return ValueOf(std::move(tree));
}

Json JsonValue::ToTree() const {
    return std::visit(TreeBuilder(), _value);
}

JsonMap::JsonMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries)
        Set(key, value);
}

// The result points into the map, so it must not be kept across a Set or Remove.
const JsonValue* JsonMap::Find(std::string_view key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    return entry == _entries.end() ? nullptr : &entry->second;
}

// A known key keeps its place and gets the new value: a=1, b=2, then a=3 gives a=3, b=2.
void JsonMap::Set(std::string_view key, const JsonValue& value) {
    if (const auto entry = std::ranges::find(_entries, key, &Entry::first); entry != _entries.end())
        entry->second = value;
    else
        _entries.emplace_back(key, value);
}

void JsonMap::Set(std::string_view key, JsonValue&& value) {
    if (const auto entry = std::ranges::find(_entries, key, &Entry::first); entry != _entries.end())
        entry->second = std::move(value);
    else
        _entries.emplace_back(key, std::move(value));
}

// A missing key changes nothing.
void JsonMap::Remove(std::string_view key) {
    if (const auto entry = std::ranges::find(_entries, key, &Entry::first); entry != _entries.end())
        _entries.erase(entry);
}

} // namespace Korvel
