#pragma once

#include <string>
#include <vector>

#include "data/counters/Subscriber.h"
#include "framework/cache/IPrefsData.h"
#include "framework/serialization/Record.h"

namespace Korvel::Merge {

/// One discovered level of a chain.
struct CollectionData : Record {
    /// The backend's form: the level, followed by one digit for the two flags.
    static CollectionData Convert(int packed);
    int Convert() const { return Order * 10 + Collected * 2 + Showed; }

    const FieldTable& Fields() const override;
    /// Equal in what is stored.
    bool operator==(const CollectionData& other) const {
        return Collected == other.Collected && Showed == other.Showed && Order == other.Order;
    }

    /// Whether the reward for discovering it has been taken.
    bool Collected = false;
    bool Showed = false;
    int Order = 0;
    /// Shown for the first time just now. It is not stored.
    bool IsNew = false;
};

/// An item as it is added to the collection, removed from it, and told to its listeners.
struct CollectionItemData {
    bool operator==(const CollectionItemData& other) const { return ID == other.ID && Order == other.Order; }

    std::string ID;
    int Order = 0;
    bool Collected = false;
    bool Showed = false;
};

/// The items that the player has discovered.
class ItemCollectionData : public Record, public IPrefsData, public ValueSubscriberGeneric<CollectionItemData> {
public:
    static constexpr char StorageKey[] = "KorvelMergeItemCollectionData";

    using Chains = OrderedMap<std::string, std::vector<CollectionData>>;
    using PackedChains = OrderedMap<std::string, std::vector<int>>;

    const Chains& Items() const { return _items; }
    /// Throws, and changes nothing, if an entry has no valid state.
    void Initialize(const PackedChains& datas);
    PackedChains GetDatas() const;

    void Add(CollectionItemData data) override;
    void Subtract(CollectionItemData data) override;
    bool HasItem(const std::string& id, int order) { return GetItem(id, order) != nullptr; }
    /// Null if it has not been discovered; good until the collection next changes.
    CollectionData* GetItem(const std::string& id, int order);

    /// These are true when they changed the entry.
    bool ItemCollected(const std::string& id, int order);
    bool ItemShowed(const std::string& id, int order);

    /// Turns again into text only the chains that have changed since the last save; the text is the serializer's.
    void Save();
    void OnReaded() override {}
    void Reset() override { _items.Clear(); }
    const FieldTable& Fields() const override;

private:
    /// A chain as it was last saved, with its text.
    struct SavedChain {
        std::vector<CollectionData> Entries;
        std::string Text;
    };

    Chains _items;
    OrderedMap<std::string, SavedChain> _saved;
};

} // namespace Korvel::Merge
