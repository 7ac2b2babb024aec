/*
 * Lists for the serializer what a producer cell holds: price, products and an optional rule.
 */
#include "data/producers/ProducerData.h"

#include "data/prices/Consumer.h"
#include "data/producers/ProducerRule.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& ProducerData::Fields() const {
    // Built on the first call and then shared by all cells.
    static const FieldTable table{
        {"Consumer", "C", &ProducerData::Consumer},
        {"Products", "Prs", &ProducerData::Products},
        {"Rule", "Rl", &ProducerData::Rule},
    };
    return table;
}

} // namespace Korvel::Merge
