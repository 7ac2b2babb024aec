/*
 * Holds a list of won items, duplicates included, and saves it on each change. Both forms of Add,
 * and Subtract, also tell the listeners through OnChanged, while SetItems replaces the list
 * without a message.
 */
#include "data/player/EarnedItemsPlayerData.h"

#include "framework/cache/CacheSystem.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

void EarnedItemsPlayerData::SetItems(std::vector<EarnedItemData> items) {
    _items = std::move(items);
    CacheSystem::Save(*this);
}

void EarnedItemsPlayerData::Add(EarnedItemData data) {
    _items.push_back(data);
    OnChanged(data);
}

void EarnedItemsPlayerData::Add(const EarnedItemData& data, int count) {
    // The vector takes an unsigned count, so a negative one would become a huge number.
    if (count <= 0)
        return;
    _items.insert(_items.end(), count, data);
    OnChanged(data);
}

void EarnedItemsPlayerData::Subtract(EarnedItemData data) {
    // Only the first equal copy goes; the others keep their places.
    if (const auto found = std::ranges::find(_items, data); found != _items.end())
        _items.erase(found);
    OnChanged(data);
}

const FieldTable& EarnedItemsPlayerData::Fields() const {
    static const FieldTable table{{"Items", &EarnedItemsPlayerData::_items}};
    return table;
}

void EarnedItemsPlayerData::OnChanged(const EarnedItemData& data) {
    _messenger.Publish(data);
    CacheSystem::Save(*this);
}

} // namespace Korvel::Merge
