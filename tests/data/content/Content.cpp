/*
 * Reads JSON assets once and wraps their values in entries that carry their path, so that a test
 * can walk the content and report a breach by file and key. A root entry points into the cached
 * document, and its children point into the same one. A value of the wrong type is reported
 * through Expect and read as a default, while a missing member throws. The free functions put
 * questions to this walk, and Renewable() joins several of them into a model of what a player can
 * produce.
 */
#include "data/content/Content.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace Korvel::Merge::Content {

namespace {

const Json& Read(const std::string& file) {
    static std::map<std::string, Json> files;
    // A map never moves its elements, so the references given out here, and the pointers that
    // entries hold, stay valid as more files are added.
    if (!files.contains(file))
        files.emplace(file, Assets::ReadJson(file));
    return files.at(file);
}

} // namespace

Entry::Entry(const std::string& file) : _value(&Read(file)), _place(file + ": ") {}

// Copies the path and points to the value, so a child may outlive its parent. The cell 2-4 of the
// board is placed at "tables/Board.json: /2-4".
Entry::Entry(const Entry& parent, const std::string& key, const Json& value)
    : _value(&value), _place(parent._place + "/" + key), _key(key) {}

bool Entry::Has(const std::string& key) const {
    return _value->is_array() ? std::stoul(key) < _value->size() : _value->contains(key);
}

int Entry::Size() const {
    return static_cast<int>(_value->size());
}

int Entry::Number() const {
    // A number written as 3.0 is no integer to the parser and fails too.
    return Expect(_value->is_number_integer(), "must be a whole number") ? _value->get<int>() : 0;
}

std::string Entry::Text() const {
    return Expect(_value->is_string(), "must be a text") ? _value->get<std::string>() : "";
}

Entry Entry::operator[](const std::string& key) const {
    if (!Has(key))
        throw std::runtime_error(_place + "/" + key + " is missing");
    return {*this, key, _value->is_array() ? _value->at(std::stoul(key)) : _value->at(key)};
}

std::vector<Entry> Entry::Children() const {
    std::vector<Entry> children;
    if (_value->is_structured())
        for (const auto& child : _value->items())
            children.push_back({*this, child.key(), child.value()});
    return children;
}

std::vector<Entry> Entry::Children(const std::string& key) const {
    return Has(key) ? (*this)[key].Children() : std::vector<Entry>{};
}

std::vector<Entry> Entry::Descendants() const {
    std::vector<Entry> all{*this};
    // The list grows while it is walked. An index survives the reallocation, where an iterator
    // would dangle.
    for (size_t i = 0; i < all.size(); ++i)
        std::ranges::move(all[i].Children(), std::back_inserter(all));
    return all;
}

std::vector<std::pair<Item, Entry>> Entry::Cells() const {
    std::vector<std::pair<Item, Entry>> cells;
    for (const Entry& chain : Children())
        for (const Entry& cell : chain.Children())
            cells.emplace_back(Item{chain.Key(), std::stoi(cell.Key())}, cell);
    return cells;
}

bool Entry::Expect(bool holds, const std::string& rule) const {
    if (!holds)
        ADD_FAILURE() << _place << " " << rule;
    return holds;
}

Entry Table(const std::string& key) {
    return Entry("tables/" + key + ".json");
}

Entry Catalogue(const std::string& name) {
    return Entry("catalogues/" + name + ".json");
}

std::vector<Entry> AllTables() {
    std::vector<Entry> tables;
    for (const std::string& file : Assets::List("tables"))
        tables.emplace_back(file);
    return tables;
}

std::vector<Entry> Everywhere(const std::vector<std::string>& keys) {
    std::vector<Entry> found;
    for (const Entry& table : AllTables()) {
        for (const Entry& entry : table.Descendants()) {
            if (std::ranges::find(keys, entry.Key()) == keys.end())
                continue;
            if (entry.Value().is_array())
                std::ranges::move(entry.Children(), std::back_inserter(found));
            else
                found.push_back(entry);
        }
    }
    return found;
}

int Length(const std::string& chain) {
    static const auto lengths = [] {
        std::map<std::string, int> result;
        // A second row of the same chain is reported and dropped, so the length of the first one
        // stands.
        for (const Entry& row : Catalogue("ItemVisuals").Children())
            row.Expect(result.emplace(row["Name"].Text(), row["Sprites"].Size()).second, "repeats a chain");
        return result;
    }();
    return lengths.contains(chain) ? lengths.at(chain) : 0;
}

bool IsListed(const std::string& list, const std::string& chain) {
    return std::ranges::any_of(Table("Names")[list].Children(), [&](const Entry& id) { return id.Text() == chain; });
}

std::optional<int> TypeOf(const Item& item, const std::string& member) {
    if (!Table("Defaults").Has(item))
        return std::nullopt;
    const Entry defaults = Table("Defaults")[item];
    if (member.empty())
        return defaults.Type();
    return defaults.Has(member) ? std::optional(defaults[member].Type()) : std::nullopt;
}

int Pays(const Entry& owner, int rewardKind) {
    int sum = 0;
    for (const Entry& reward : owner["Rws"].Children())
        if (reward.Type() == rewardKind)
            sum += reward["A"].Number();
    return sum;
}

std::vector<Entry> Customers(const Entry& row) {
    std::vector<Entry> customers;
    for (const Entry& step : row["Ts"].Children())
        std::ranges::move(step.Children(), std::back_inserter(customers));
    return customers;
}

std::map<std::string, int> Renewable(int playerLevel) {
    std::set<Item> lasting{{"Pans", 3}};
    for (const Entry& row : Table("LevelRewards").Children()) {
        for (const Entry& reward : row["Rws"].Children()) {
            if (row["Fr"].Number() >= playerLevel || reward.Type() != Kind::ItemReward)
                continue;
            const auto limit = TypeOf(reward.AsItem(), "Li");
            // An item without a limit gives an empty optional, which differs from both numbers, so
            // it counts as lasting.
            if (limit != Kind::DisappearLimit && limit != Kind::OrderLimit)
                lasting.insert(reward.AsItem());
        }
    }

    // Parents are listed first, so one pass reaches the producers that other producers make.
    std::map<std::string, int> lowest;
    const auto canMake = [&](const Item& item) {
        // Without the test for the chain, the subscript would insert level 0 and make every level
        // look reachable.
        return lowest.contains(item.Chain) && lowest[item.Chain] <= item.Level;
    };
    for (const auto& [producer, cell] : Table("Producers").Cells()) {
        // A lasting producer counts at its exact level only: Pans-3 does not stand for Pans-4.
        // What can be made counts from its lowest level up, as merging raises it.
        if (!lasting.contains(producer) && !canMake(producer))
            continue;
        // A producer that waits for an item helps only if the producers before it can already make
        // that item.
        if (TypeOf(producer, "Ob") == Kind::WantedItem && !canMake(Table("Defaults")[producer]["Ob"].AsItem()))
            continue;
        // Levels only ever fall: Eggs-2 and then Eggs-0 leave 0, and a later Eggs-1 changes
        // nothing.
        for (const Entry& product : cell.Children("Prs"))
            if (const Item item = product["Pr"].AsItem(); !canMake(item))
                lowest[item.Chain] = item.Level;
    }
    return lowest;
}

} // namespace Korvel::Merge::Content
