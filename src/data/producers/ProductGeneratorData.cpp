/*
 * Lets the serializer choose between the two generator classes. Neither adds data of its own, so
 * the base table with its Type serves both.
 */
#include "data/producers/ProductGeneratorData.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const KindTable<ProductGeneratorData>& ProductGeneratorData::Kinds() {
    static const KindTable<ProductGeneratorData> kinds{
        {ProductGeneratorType::Tap, New<TapProductGeneratorData>},
        {ProductGeneratorType::Around, New<AroundProductGeneratorData>},
    };
    return kinds;
}

const FieldTable& ProductGeneratorData::Fields() const {
    static const FieldTable table{{"Type", &ProductGeneratorData::Type}};
    return table;
}

} // namespace Korvel::Merge
