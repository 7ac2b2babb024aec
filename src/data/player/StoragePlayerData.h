#pragma once

#include <memory>
#include <vector>

#include "data/items/ItemData.h"
#include "framework/cache/IPrefsData.h"
#include "framework/json/JsonValue.h"

namespace Korvel::Merge {

/// The inventory: a list of slots, each holding an item's record or null.
class StoragePlayerData : public Record, public IPrefsData {
public:
    static constexpr char StorageKey[] = "KorvelMergeStoragePlayerData";

    using Slots = std::vector<std::shared_ptr<BoardItemData>>;

    /// Each record is of the kind that the configuration gives its item, with all that was stored for that kind.
    const Slots& Items();
    void SetItems(Slots items);
    /// The slots as they are stored.
    const JsonList& StoredItems() const { return _stored; }
    void SetStoredItems(JsonList items);

    /// The first one, or -1.
    int GetEmptySlot();
    /// These are false, and change nothing, when there is no such slot.
    bool AddItem(std::shared_ptr<BoardItemData> data);
    bool Update(int index, std::shared_ptr<BoardItemData> data);
    bool AddSlot();

    void OnReaded() override {}
    void Reset() override { *this = {}; }
    const FieldTable& Fields() const override;

private:
    void Save();

    /// A stored item does not say what kind it is, and may be read before the tables that do; so it is kept as written
    /// until it is asked for.
    JsonList _stored;
    std::optional<Slots> _items;
};

} // namespace Korvel::Merge
