/*
 * Keeps the discovered levels of each chain with their two flags, and converts them to and from
 * the packed integers that Initialize takes and GetDatas returns. Add and Subtract publish the
 * item before saving; ItemCollected and ItemShowed set one flag and save only if it was not yet
 * set. Save builds the record's text itself from pieces kept per chain.
 */
#include "data/player/ItemCollectionData.h"

#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

CollectionData CollectionData::Convert(int packed) {
    // The last digit holds the flags, 2 for collected plus 1 for showed, and the rest is the
    // level: 73 is level 7 with both flags, 72 is level 7 collected but not showed.
    const int state = packed % 10;
    // The remainder of a negative number is not positive, so -3 would pass the test on the state
    // alone.
    if (packed < 0 || state > 3)
        throw std::invalid_argument(fmt::format("{} is not an entry of the collection", packed));
    CollectionData entry;
    entry.Order = packed / 10;
    entry.Collected = state >= 2;
    entry.Showed = state % 2 == 1;
    return entry;
}

const FieldTable& CollectionData::Fields() const {
    static const FieldTable table{
        {"Collected", &CollectionData::Collected},
        {"Showed", &CollectionData::Showed},
        {"Order", &CollectionData::Order},
    };
    return table;
}

void ItemCollectionData::Initialize(const PackedChains& datas) {
    // Built aside, so that a Convert that throws leaves the present items untouched.
    Chains items;
    for (const auto& [id, entries] : datas) {
        std::vector<CollectionData>& chain = items[id];
        for (const int packed : entries)
            chain.push_back(CollectionData::Convert(packed));
    }
    _items = std::move(items);
    Save();
}

ItemCollectionData::PackedChains ItemCollectionData::GetDatas() const {
    PackedChains datas;
    for (const auto& [id, entries] : _items) {
        std::vector<int>& chain = datas[id];
        for (const CollectionData& entry : entries)
            chain.push_back(entry.Convert());
    }
    return datas;
}

void ItemCollectionData::Add(CollectionItemData data) {
    if (HasItem(data.ID, data.Order))
        return;
    CollectionData& entry = _items[data.ID].emplace_back();
    entry.Order = data.Order;
    entry.Collected = data.Collected;
    entry.Showed = data.Showed;
    _messenger.Publish(data);
    Save();
}

void ItemCollectionData::Subtract(CollectionItemData data) {
    // Besides skipping the message and the save, this keeps the lookups below from creating an
    // empty chain for an unknown ID.
    if (!HasItem(data.ID, data.Order))
        return;
    std::erase_if(_items[data.ID], [&](const CollectionData& entry) { return entry.Order == data.Order; });
    if (_items[data.ID].empty())
        _items.Remove(data.ID);
    _messenger.Publish(data);
    Save();
}

CollectionData* ItemCollectionData::GetItem(const std::string& id, int order) {
    std::vector<CollectionData>* chain = _items.Find(id);
    if (!chain)
        return nullptr;
    const auto entry = std::ranges::find(*chain, order, &CollectionData::Order);
    return entry == chain->end() ? nullptr : &*entry;
}

bool ItemCollectionData::ItemCollected(const std::string& id, int order) {
    CollectionData* entry = GetItem(id, order);
    if (!entry || std::exchange(entry->Collected, true))
        return false;
    Save();
    return true;
}

bool ItemCollectionData::ItemShowed(const std::string& id, int order) {
    CollectionData* entry = GetItem(id, order);
    if (!entry)
        return false;
    // True on the call that first sets the flag and false on the next one, which also clears the
    // mark left by the first.
    entry->IsNew = !std::exchange(entry->Showed, true);
    if (entry->IsNew)
        Save();
    return entry->IsNew;
}

void ItemCollectionData::Save() {
    // A collection late in the game holds hundreds of entries, and a change touches one chain.
    const Serialization::ISerializer& serializer = CacheSystem::Serializer();
    OrderedMap<std::string, SavedChain> saved;
    std::string text = R"({"Items":{)";
    for (const auto& [id, entries] : _items) {
        SavedChain* before = _saved.Find(id);
        // Equality leaves IsNew out, as the text does, so a chain where only that differs keeps
        // its old text.
        SavedChain chain = before && before->Entries == entries
                               ? std::move(*before)
                               : SavedChain{entries, serializer.Serialize(id) + ':' + serializer.Serialize(entries)};
        // The new map is still empty only at the first chain, which therefore gets no comma before
        // it.
        text += (saved.empty() ? "" : ",") + chain.Text;
        saved[id] = std::move(chain);
    }
    // Replacing the whole map also forgets the text of chains that have been removed.
    _saved = std::move(saved);
    CacheSystem::Save<ItemCollectionData>(text + "}}");
}

const FieldTable& ItemCollectionData::Fields() const {
    static const FieldTable table{{"Items", &ItemCollectionData::_items}};
    return table;
}

} // namespace Korvel::Merge
