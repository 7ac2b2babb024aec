/*
 * Lists the two fields of an inventory slot's record, its item and its consumer, each under a long
 * and a short name.
 */
#include "data/items/InventorySlotData.h"

#include "data/items/ItemData.h"
#include "data/prices/Consumer.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& InventorySlotData::Fields() const {
    static const FieldTable table{{"Item", "It", &InventorySlotData::Item},
                                  {"Consumer", "C", &InventorySlotData::Consumer}};
    return table;
}

} // namespace Korvel::Merge
