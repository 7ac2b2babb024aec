/*
 * Ties the fields of the shop's entries to their serialized names. The four kinds of offer hand
 * the table of StockData to their own, so each of them carries Left as well. A table is built on
 * the first call and then shared by all objects of its type, since it holds member pointers and no
 * values.
 */
#include "data/shop/ShopData.h"

#include "data/prices/Consumer.h"
#include "data/rewards/Reward.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& StockData::Fields() const {
    static const FieldTable table{{"Left", &StockData::Left}};
    return table;
}

const FieldTable& ShopItemData::Fields() const {
    static const FieldTable table(
        StockData::Fields(), {{"Consumer", "C", &ShopItemData::Consumer}, {"Reward", "Rw", &ShopItemData::Reward}});
    return table;
}

// Only the type of consumer is stored, not a price.
const FieldTable& FlashSalesData::Fields() const {
    static const FieldTable table(StockData::Fields(), {{"Reward", "Rw", &FlashSalesData::Reward},
                                                        {"ConsumerType", "CT", &FlashSalesData::ConsumerType}});
    return table;
}

const FieldTable& DailySpecialsData::Fields() const {
    static const FieldTable table(StockData::Fields(), {{"Reward", "Rw", &DailySpecialsData::Reward},
                                                        {"Consumer", "C", &DailySpecialsData::Consumer}});
    return table;
}

const FieldTable& BundlesShopData::Fields() const {
    // The four texts are marked UnsetIfEmpty; Rewards and the inherited Left are not.
    static const FieldTable table(StockData::Fields(),
                                  {{"Rewards", "Rws", &BundlesShopData::Rewards},
                                   Field("Asset", "As", &BundlesShopData::Asset).UnsetIfEmpty(),
                                   Field("Icon", "Ic", &BundlesShopData::Icon).UnsetIfEmpty(),
                                   Field("Advantage", "Adv", &BundlesShopData::Advantage).UnsetIfEmpty(),
                                   Field("Category", "Ctg", &BundlesShopData::Category).UnsetIfEmpty()});
    return table;
}

} // namespace Korvel::Merge
