/*
 * Ties each power-up type to its class and lists the fields of its saved state.
 */
#include "data/items/PowerUpData.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const KindTable<PowerUpData>& PowerUpData::Kinds() {
    static const KindTable<PowerUpData> kinds{{PowerUpType::ExtendedUsage, New<ExtendedUsagePowerUpData>}};
    return kinds;
}

const FieldTable& PowerUpData::Fields() const {
    // Type is a getter that each class answers with a constant, so the value written follows from
    // the object's class.
    static const FieldTable table{{"Type", &PowerUpData::Type}};
    return table;
}

const FieldTable& ExtendedUsagePowerUpData::Fields() const {
    static const FieldTable table(PowerUpData::Fields(), {{"Count", &ExtendedUsagePowerUpData::Count}});
    return table;
}

} // namespace Korvel::Merge
