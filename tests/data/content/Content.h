#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

/// The shipped content as it is written, not as the records read it: they forgive what these tests are to find.
namespace Korvel::Merge::Content {

/// The "Type" numbers that the tables use.
namespace Kind {
inline constexpr int PlainProducer = 2, CurrencyItem = 3, Booster = 4, ChargingProducer = 5, BreakingProducer = 6;
inline constexpr int Cover = 1, LevelCover = 2, Lock = 4, Bubble = 5, WantedItem = 6;
inline constexpr int MoneyReward = 0, EnergyReward = 1, ExperienceReward = 3, ItemReward = 4, ToolReward = 6;
inline constexpr int FreePrice = 0, EnergyPrice = 1, MoneyPrice = 2, ToolPrice = 5;
inline constexpr int DisappearLimit = 0, OrderLimit = 1, ObstacleLimit = 2;
} // namespace Kind

struct Item {
    std::string Chain;
    int Level = 0;

    auto operator<=>(const Item&) const = default;
};

/// A value in a content file that knows where it stands, so that a breach can name the file and the key.
class Entry {
public:
    /// The root of an asset file.
    explicit Entry(const std::string& file);

    const std::string& Key() const { return _key; }
    const Json& Value() const { return *_value; }
    bool Has(const std::string& key) const;
    int Size() const;
    int Number() const;
    std::string Text() const;
    int Type() const { return (*this)["Type"].Number(); }
    /// The item named by the members "I" and "O".
    Item AsItem() const { return {(*this)["I"].Text(), (*this)["O"].Number()}; }

    /// A member or element that must be there; one that is not ends the test.
    Entry operator[](const std::string& key) const;
    Entry operator[](int index) const { return (*this)[std::to_string(index)]; }
    /// The cell of an item table.
    Entry operator[](const Item& item) const { return (*this)[item.Chain][item.Level]; }
    bool Has(const Item& item) const { return Has(item.Chain) && (*this)[item.Chain].Has(std::to_string(item.Level)); }

    std::vector<Entry> Children() const;
    /// The children of a member that may be absent.
    std::vector<Entry> Children(const std::string& key) const;
    /// This value and everything below it.
    std::vector<Entry> Descendants() const;
    /// The cells of an item table.
    std::vector<std::pair<Item, Entry>> Cells() const;

    /// Fails the test unless the rule holds for this value.
    bool Expect(bool holds, const std::string& rule) const;

private:
    Entry(const Entry& parent, const std::string& key, const Json& value);

    const Json* _value;
    std::string _place;
    std::string _key;
};

Entry Table(const std::string& key);
Entry Catalogue(const std::string& name);
std::vector<Entry> AllTables();

/// Every value that some table holds under one of these keys; for a list, its elements.
std::vector<Entry> Everywhere(const std::vector<std::string>& keys);

/// The number of levels of a chain; 0 if there is no such chain.
int Length(const std::string& chain);
bool IsListed(const std::string& list, const std::string& chain);
/// The "Type" of an item's defaults, or of one of their members; nothing if it has none.
std::optional<int> TypeOf(const Item& item, const std::string& member = {});

/// The sum of the rewards of one kind under "Rws".
int Pays(const Entry& owner, int rewardKind);
/// The customers of a row of "Tasks" or "ExtraTasks", in the order they come.
std::vector<Entry> Customers(const Entry& row);

/// What a player of this level can make again and again, as the lowest level of each chain.
std::map<std::string, int> Renewable(int playerLevel);

} // namespace Korvel::Merge::Content
