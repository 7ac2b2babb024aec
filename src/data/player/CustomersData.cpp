/*
 * Keeps waiting customers as slots grouped by level, and resolves a slot to its row in a task
 * table. A slot is only an address of level, order and index; GetDefinition follows it into the
 * table that the subclass supplies through GetTasks. Changes made through SetItems, Add, Remove
 * and AddCustomers are saved at once, as one record.
 */
#include "data/player/CustomersData.h"

#include "data/catalogues/CustomerVisuals.h"
#include "data/config/DataService.h"
#include "data/customers/CustomerData.h"
#include "engine/core/Random.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/Codec.h"
#include "framework/serialization/EnumName.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& CustomerPlayerData::Fields() const {
    static const FieldTable table{
        {"Level", "L", &CustomerPlayerData::Level},
        {"Order", "O", &CustomerPlayerData::Order},
        {"Index", "In", &CustomerPlayerData::Index},
        {"Name", "Na", &CustomerPlayerData::Name},
    };
    return table;
}

void CustomersData::SetItems(Slots items) {
    _items = std::move(items);
    Save();
}

bool CustomersData::Contains(const CustomerPlayerData& data) const {
    const std::vector<CustomerPlayerData>* slots = _items.Find(data.Level);
    return slots && std::ranges::find(*slots, data) != slots->end();
}

CustomerPlayerData CustomersData::Add(CustomerPlayerData data) {
    // Equality ignores the name, so a slot that is already there comes back with the name it was
    // first given.
    if (Contains(data))
        return *std::ranges::find(_items[data.Level], data);
    if (data.Name.empty()) {
        const std::vector<CustomerNames> names = CustomerVisualDataManager::GetNames();
        data.Name = EnumName(names.at(Random::Range(0, static_cast<int>(names.size()))));
    }
    _items[data.Level].push_back(data);
    Save();
    return data;
}

// Taken by value, since a caller may pass a slot straight out of Items(), and erasing would
// otherwise shift or destroy the very slot being compared with.
void CustomersData::Remove(CustomerPlayerData data) {
    if (!Contains(data))
        return;
    std::erase(_items[data.Level], data);
    if (_items[data.Level].empty())
        _items.Remove(data.Level);
    Save();
}

void CustomersData::AddCustomers(int level) {
    // Walks step 0 until GetDefinition finds no row: with three customers in it, indexes 0, 1 and
    // 2 are added and 3 ends the loop. Add passes over slots that are already there, so a second
    // call makes no duplicates.
    for (CustomerPlayerData slot(level, 0, 0); const auto customer = GetDefinition(slot); ++slot.Index) {
        slot.Name = customer->Name;
        Add(slot);
    }
    Save();
}

std::shared_ptr<CustomerData> CustomersData::GetDefinition(const CustomerPlayerData& data) const {
    const std::shared_ptr<const TaskTable> table = GetTasks();
    const std::shared_ptr<CustomerTaskData> entry = table ? table->Get(data.Level) : nullptr;
    // Slots come from saved data and the table may have changed since, so level, order and index
    // are each checked before use.
    if (!entry || data.Order < 0 || data.Order >= std::ssize(entry->Tasks))
        return nullptr;
    const auto& step = entry->Tasks[data.Order];
    return data.Index >= 0 && data.Index < std::ssize(step) ? step[data.Index] : nullptr;
}

void CustomersData::Validate() const {
    for (const auto& [level, slots] : _items) {
        for (const CustomerPlayerData& slot : slots) {
            if (slot.Level != level)
                throw Serialization::RecordError(fmt::format("Items: {}: a slot of level {}", level, slot.Level));
        }
    }
}

void CustomersData::Save() {
    CacheSystem::Save(*this);
}

const FieldTable& CustomersData::Fields() const {
    static const FieldTable table{{"Items", &CustomersData::_items}};
    return table;
}

std::shared_ptr<const CustomersData::TaskTable> CustomersLevelData::GetTasks() const {
    return DataService::Current().GetTasks();
}

void CustomersLevelData::Reset() {
    CustomersData::Reset();
    if (DataService::IsInitialized())
        AddCustomers(1);
}

std::shared_ptr<const CustomersData::TaskTable> CustomersExtraData::GetTasks() const {
    return DataService::Current().GetExtraTasks();
}

} // namespace Korvel::Merge
