#pragma once

#include <vector>

#include "data/items/ItemData.h"
#include "data/producers/CooldownData.h"

namespace Korvel::Merge {

struct LimitedProducerData;
struct ProducerData;
struct ProductGeneratorData;

/// The part of an item's record that the "Cooldowns" table fills.
struct ICooldownData {
    std::optional<std::vector<CooldownData>> CooldownDatas;
};

/// The part of an item's record that the "Producers" table fills.
struct IProducerData {
    std::shared_ptr<Merge::ProducerData> ProducerData;
};

/// An item that makes other items.
struct BaseProducerItemData : ItemData, ICooldownData, IProducerData {
    const FieldTable& Fields() const override;

    std::shared_ptr<LimitedProducerData> Limit;
    /// Only definitions have them; a saved producer takes them from its definition again.
    std::optional<std::vector<std::shared_ptr<ProductGeneratorData>>> Generators;
};

struct ProducerItemData : BaseProducerItemData {
    ItemType GetItemType() const override { return ItemType::Producer; }
};

/// A producer that is charged by several taps for each product.
struct BaseProgressiveProducerItemData : BaseProducerItemData {
    const FieldTable& Fields() const override;

    /// Part of the save format only: whether the producer is loaded follows from its Index.
    bool IsLoaded = false;
    std::optional<Product> NextProduct;
    /// The charge reached; -1 just after a product.
    std::optional<int> Index;
};

struct ProgressiveProducerItemData : BaseProgressiveProducerItemData {
    ItemType GetItemType() const override { return ItemType::ProgressiveProducer; }
};

/// Leaves its one product in its own cell.
struct DisappearProgressiveProducerItemData : BaseProgressiveProducerItemData {
    ItemType GetItemType() const override { return ItemType::DisappearProgressiveProducer; }
};

} // namespace Korvel::Merge
