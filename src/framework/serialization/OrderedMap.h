#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Korvel {

/// A small map that keeps its entries in the order in which they were added. Like a vector, it moves them when it
/// grows or shrinks.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null if there is no such key.
    const Value* Find(const Key& key) const {
        auto entry = std::ranges::find(_entries, key, &Entry::first);
        return entry == _entries.end() ? nullptr : &entry->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Throws if there is no such key.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range(fmt::format("The key '{}' is not in the map.", Printable(key)));
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// The key's value, or an empty one.
    Value Get(const Key& key) const {
        const Value* value = Find(key);
        return value ? *value : Value{};
    }

    /// The key's value; a new key is added at the end with an empty one.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key))
            return *value;
        return _entries.emplace_back(key, Value{}).second;
    }

    /// Throws if the key is there already.
    void Add(const Key& key, Value value) {
        if (Contains(key))
            throw std::invalid_argument(fmt::format("The key '{}' is in the map already.", Printable(key)));
        _entries.emplace_back(key, std::move(value));
    }

    bool Remove(Key key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { _entries.clear(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    friend bool operator==(const OrderedMap& left, const OrderedMap& right) { return left._entries == right._entries; }

private:
    static auto Printable(const Key& key) {
        if constexpr (std::is_enum_v<Key>)
            return static_cast<int>(key);
        else if constexpr (fmt::is_formattable<Key>::value)
            return key;
        else
            return '?';
    }

    std::vector<Entry> _entries;
};

} // namespace Korvel
