/*
 * Builds the field tables of items in layers and ties each item type to its class. A table starts
 * from that of its base, so an item's record holds the product's fields, then the board state,
 * then the sales.
 */
#include "data/items/ItemData.h"

#include "data/items/CurrencyItemData.h"
#include "data/items/PowerUpData.h"
#include "data/obstacles/ObstacleData.h"
#include "data/producers/ProducerItemData.h"
#include "data/rewards/Reward.h"
#include "framework/json/JsonValue.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& BoardItemData::Fields() const {
    // The table holds pointers to members rather than values, so one table, built on the first
    // call, serves every item.
    static const FieldTable table(Product::Fields(), {{"Locked", "Lc", &BoardItemData::Locked},
                                                      {"Obstacle", "Ob", &BoardItemData::Obstacle},
                                                      {"PowerUp", "PU", &BoardItemData::PowerUp},
                                                      {"CustomDatas", "CDs", &BoardItemData::CustomDatas}});
    return table;
}

const FieldTable& ItemData::Fields() const {
    static const FieldTable table(BoardItemData::Fields(), {{"Sales", NotSaved, &ItemData::Sales}});
    return table;
}

// ItemType::None has no entry, so there is no class to make for it. A new type needs its line here
// as well as in the enum.
const KindTable<ItemData>& ItemData::Kinds() {
    static const KindTable<ItemData> kinds{
        {ItemType::Default, New<DefaultItemData>},
        {ItemType::Producer, New<ProducerItemData>},
        {ItemType::Currency, New<CurrencyItemData>},
        {ItemType::Booster, New<BoosterItemData>},
        {ItemType::ProgressiveProducer, New<ProgressiveProducerItemData>},
        {ItemType::DisappearProgressiveProducer, New<DisappearProgressiveProducerItemData>},
    };
    return kinds;
}

} // namespace Korvel::Merge
