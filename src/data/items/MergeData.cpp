/*
 * Lists the fields of the records for duplicates and for merge rewards, both of which hold a list
 * of weighted products.
 */
#include "data/items/MergeData.h"

#include "data/obstacles/ObstacleData.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

// Weight belongs to the cell as a whole; each entry of Products carries another of its own.
const FieldTable& DuplicatesData::Fields() const {
    static const FieldTable table{
        {"Weight", "W", &DuplicatesData::Weight},
        {"Obstacle", "Ob", &DuplicatesData::Obstacle},
        {"Products", "Prs", &DuplicatesData::Products},
    };
    return table;
}

const FieldTable& MergeRewardData::Fields() const {
    static const FieldTable table{
        {"From", "Fr", &MergeRewardData::From},
        {"To", &MergeRewardData::To},
        {"Products", "Prs", &MergeRewardData::Products},
    };
    return table;
}

} // namespace Korvel::Merge
