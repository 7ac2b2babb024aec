/*
 * Builds the field tables of producer items in layers: the item's fields come first, then those
 * common to producers, then the charging state of progressive ones.
 */
#include "data/producers/ProducerItemData.h"

#include "data/producers/LimitedProducerData.h"
#include "data/producers/ProducerData.h"
#include "data/producers/ProductGeneratorData.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& BaseProducerItemData::Fields() const {
    // ProducerData and CooldownDatas are filled by the definition tables, so they are marked
    // NotSaved and a save carries no copy of them.
    static const FieldTable table(ItemData::Fields(),
                                  {{"Limit", "Li", &BaseProducerItemData::Limit},
                                   {"Generators", "Gs", &BaseProducerItemData::Generators},
                                   {"ProducerData", NotSaved, &BaseProducerItemData::ProducerData},
                                   {"CooldownDatas", NotSaved, &BaseProducerItemData::CooldownDatas}});
    return table;
}

const FieldTable& BaseProgressiveProducerItemData::Fields() const {
    // The NotSaved marks of the base table hold here too.
    static const FieldTable table(BaseProducerItemData::Fields(),
                                  {{"IsLoaded", "IL", &BaseProgressiveProducerItemData::IsLoaded},
                                   {"NextProduct", "NPr", &BaseProgressiveProducerItemData::NextProduct},
                                   {"Index", "In", &BaseProgressiveProducerItemData::Index}});
    return table;
}

} // namespace Korvel::Merge
