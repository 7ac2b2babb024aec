#pragma once

#include <memory>
#include <optional>

#include "data/items/Product.h"

namespace Korvel {
class JsonValue;
}

namespace Korvel::Merge {

class Reward;
struct ObstacleData;
struct PowerUpData;

enum class ItemType { None, Default, Producer, Currency, Booster, ProgressiveProducer, DisappearProgressiveProducer };

/// What every stored item has, whatever its kind.
struct BoardItemData : Product {
    BoardItemData() = default;
    BoardItemData(std::string id, int order) : Product(std::move(id), order) {}

    const FieldTable& Fields() const override;

    std::optional<bool> Locked = false;
    std::shared_ptr<ObstacleData> Obstacle;
    std::shared_ptr<PowerUpData> PowerUp;
    std::shared_ptr<JsonValue> CustomDatas;
};

/// The part of an item's record that the "Sales" table fills.
struct ISalableData {
    std::shared_ptr<Reward> Sales;
};

/// The definition or the saved state of an item. It is read by its "Type" but written without one: the kind of a saved
/// item is looked up in the "Defaults" table again, so that it follows the configuration.
struct ItemData : BoardItemData, ISalableData {
    using BoardItemData::BoardItemData;
    static const KindTable<ItemData>& Kinds();

    virtual ItemType GetItemType() const = 0;
    const FieldTable& Fields() const override;
};

/// An item that does nothing but merge.
struct DefaultItemData : ItemData {
    using ItemData::ItemData;
    ItemType GetItemType() const override { return ItemType::Default; }
};

/// A joker, a splitter or a card.
struct BoosterItemData : ItemData {
    ItemType GetItemType() const override { return ItemType::Booster; }
};

} // namespace Korvel::Merge
