/*
 * Lists the fields of a level reward's record, its two bounds and its rewards; To goes by one name
 * only.
 */
#include "data/level/LevelRewardData.h"

#include "data/rewards/Reward.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& LevelRewardData::Fields() const {
    static const FieldTable table{
        {"From", "Fr", &LevelRewardData::From},
        {"To", &LevelRewardData::To},
        {"Rewards", "Rws", &LevelRewardData::Rewards},
    };
    return table;
}

} // namespace Korvel::Merge
