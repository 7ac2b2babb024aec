/*
 * Lists the fields of a product and of a weighted row, which nests a whole product rather than
 * repeating its chain and level.
 */
#include "data/items/Product.h"

#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& Product::Fields() const {
    static const FieldTable table{{"ID", "I", &Product::ID}, {"Order", "O", &Product::Order}};
    return table;
}

const FieldTable& ProductData::Fields() const {
    static const FieldTable table{{"Product", "Pr", &ProductData::Product}, {"Weight", "W", &ProductData::Weight}};
    return table;
}

} // namespace Korvel::Merge
