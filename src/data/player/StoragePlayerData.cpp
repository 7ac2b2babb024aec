/*
 * Keeps the inventory in two forms: the JSON as stored, and typed slots built from it when first
 * asked for. Edits are made to the typed slots, and Save then rewrites the JSON from them. New
 * JSON from outside drops the typed slots instead.
 */
#include "data/player/StoragePlayerData.h"

#include "data/config/DataService.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"
#include "framework/serialization/ISerializer.h"

namespace Korvel::Merge {

namespace {

// The text is read twice. The plain reading tells which item it is, the configuration gives that
// item's type, and a record of that type is then filled from the same text, so that fields of the
// special kind are not lost.
std::shared_ptr<BoardItemData> Restore(const JsonValue& stored) {
    const std::string text = stored.JSON();
    const std::shared_ptr<BoardItemData> plain = CacheSystem::Serializer().Deserialize<BoardItemData>(text);
    if (!plain || !DataService::IsInitialized())
        return plain;
    const auto item = ItemData::Kinds().Create(DataService::Current().GetDefaultData(*plain)->GetItemType());
    CacheSystem::Serializer().Populate(text, *item);
    return item;
}

} // namespace

const StoragePlayerData::Slots& StoragePlayerData::Items() {
    if (!_items) {
        Slots items;
        std::ranges::transform(_stored, std::back_inserter(items), Restore);
        _items = std::move(items);
    }
    return *_items;
}

void StoragePlayerData::SetItems(Slots items) {
    _items = std::move(items);
    Save();
}

void StoragePlayerData::SetStoredItems(JsonList items) {
    _stored = std::move(items);
    // These were built from the old JSON; the next call of Items builds them anew.
    _items.reset();
    CacheSystem::Save(*this);
}

int StoragePlayerData::GetEmptySlot() {
    const auto empty = std::ranges::find(Items(), nullptr);
    // Slots of item, null, null give 1. A full inventory gives -1, which Update refuses, so
    // AddItem returns false.
    return empty == Items().end() ? -1 : static_cast<int>(empty - Items().begin());
}

bool StoragePlayerData::AddItem(std::shared_ptr<BoardItemData> data) {
    return Update(GetEmptySlot(), std::move(data));
}

bool StoragePlayerData::Update(int index, std::shared_ptr<BoardItemData> data) {
    // Calling Items also fills _items, which is dereferenced below.
    if (index < 0 || index >= std::ssize(Items()))
        return false;
    (*_items)[index] = std::move(data);
    Save();
    return true;
}

bool StoragePlayerData::AddSlot() {
    // Called for its effect: _items must hold a value before a slot is added.
    Items();
    _items->emplace_back();
    Save();
    return true;
}

const FieldTable& StoragePlayerData::Fields() const {
    static const FieldTable table{{"Items", &StoragePlayerData::_stored}};
    return table;
}

// Needs _items to be filled. An empty slot is written as an empty value and not skipped, so the
// others keep their index.
void StoragePlayerData::Save() {
    _stored.clear();
    for (const std::shared_ptr<BoardItemData>& item : *_items)
        _stored.push_back(item ? JsonValue::Parse(CacheSystem::Serializer().Serialize(item)) : JsonValue());
    CacheSystem::Save(*this);
}

} // namespace Korvel::Merge
