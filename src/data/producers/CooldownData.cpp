/*
 * Lists the fields of a cooldown step for the serializer, with a long and a short name for each.
 */
#include "data/producers/CooldownData.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& CooldownData::Fields() const {
    // Holds member pointers, not values, so one table serves all records.
    static const FieldTable table{
        {"Duration", "Du", &CooldownData::Duration},
        {"Period", "P", &CooldownData::Period},
        {"Repeat", "R", &CooldownData::Repeat},
        {"ConsumerType", "CT", &CooldownData::ConsumerType},
    };
    return table;
}

} // namespace Korvel::Merge
