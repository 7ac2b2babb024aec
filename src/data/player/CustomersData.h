#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

struct CustomerData;
struct CustomerTaskData;

enum class CustomersType { Normal, Extra };

/// Points a waiting customer at their row of a task table.
struct CustomerPlayerData : Record {
    CustomerPlayerData() = default;
    CustomerPlayerData(int level, int order, int index, std::string name = {})
        : Level(level), Order(order), Index(index), Name(std::move(name)) {}

    bool operator==(const CustomerPlayerData& other) const {
        return Level == other.Level && Order == other.Order && Index == other.Index;
    }
    const FieldTable& Fields() const override;

    int Level = 0;
    /// The step of that level, and the place in that step.
    int Order = 0;
    int Index = 0;
    std::string Name;
};

/// The customers who have yet to be served, by the level that brought them.
class CustomersData : public Record, public IPrefsData {
public:
    using Slots = OrderedMap<int, std::vector<CustomerPlayerData>>;
    using TaskTable = OrderedMap<int, std::shared_ptr<CustomerTaskData>>;

    const Slots& Items() const { return _items; }
    void SetItems(Slots items);

    bool Contains(const CustomerPlayerData& data) const;
    /// Returns the slot as it is kept: one without a name is given a random one.
    CustomerPlayerData Add(CustomerPlayerData data);
    void Remove(CustomerPlayerData data);
    /// Adds the first step of a level.
    void AddCustomers(int level);

    virtual std::shared_ptr<const TaskTable> GetTasks() const = 0;
    virtual CustomersType GetCustomersType() const = 0;
    /// Null if the table no longer has the slot's row.
    std::shared_ptr<CustomerData> GetDefinition(const CustomerPlayerData& data) const;

    void Save();
    void OnReaded() override {}
    void Reset() override { _items.Clear(); }
    /// Each slot is kept under its own level.
    void Validate() const override;
    const FieldTable& Fields() const override;

private:
    Slots _items;
};

/// The customers that player levels bring.
class CustomersLevelData : public CustomersData {
public:
    static constexpr char StorageKey[] = "KorvelMergeCustomersLevelData";

    std::shared_ptr<const TaskTable> GetTasks() const override;
    CustomersType GetCustomersType() const override { return CustomersType::Normal; }
    /// A new player gets the first customers only if the configuration is there by now.
    void Reset() override;
};

/// The customers that extra quests bring.
class CustomersExtraData : public CustomersData {
public:
    static constexpr char StorageKey[] = "KorvelMergeCustomersExtraData";

    std::shared_ptr<const TaskTable> GetTasks() const override;
    CustomersType GetCustomersType() const override { return CustomersType::Extra; }
};

} // namespace Korvel::Merge
