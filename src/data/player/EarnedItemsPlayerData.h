#pragma once

#include <vector>

#include "data/counters/Subscriber.h"
#include "data/items/Product.h"
#include "framework/cache/IPrefsData.h"

namespace Korvel::Merge {

struct EarnedItemData : Product {
    using Product::Product;
};

/// The items that the player has won and that wait to be put on the board, in order of arrival.
class EarnedItemsPlayerData : public Record, public IPrefsData, public ValueSubscriberGeneric<EarnedItemData> {
public:
    static constexpr char StorageKey[] = "KorvelMergeEarnedItemsPlayerData";

    const std::vector<EarnedItemData>& Items() const { return _items; }
    void SetItems(std::vector<EarnedItemData> items);

    void Add(EarnedItemData data) override;
    /// Adds so many copies of an item, saved and published once: a message may pay thousands of them.
    void Add(const EarnedItemData& data, int count);
    void Subtract(EarnedItemData data) override;

    void OnReaded() override {}
    void Reset() override { _items.clear(); }
    const FieldTable& Fields() const override;

private:
    void OnChanged(const EarnedItemData& data);

    std::vector<EarnedItemData> _items;
};

} // namespace Korvel::Merge
