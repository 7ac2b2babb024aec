/*
 * Ties the members of rooms and quests to the names they are serialized under, with one table for
 * each record type.
 */
#include "data/maps/MapData.h"

#include "data/prices/Consumer.h"
#include "data/rewards/Reward.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& QuestData::Fields() const {
    // A row here gives a long and a short name before the member, where the account's tables give
    // just one.
    static const FieldTable table{
        {"Rewards", "Rws", &QuestData::Rewards},
        {"Consumer", "C", &QuestData::Consumer},
        {"Dialogues", "Dis", &QuestData::Dialogues},
    };
    return table;
}

const FieldTable& MapData::Fields() const {
    static const FieldTable table{
        {"ID", "I", &MapData::ID},
        {"Quests", "Qs", &MapData::Quests},
        {"ExtraQuests", "EQs", &MapData::ExtraQuests},
        {"Dialogue", "Di", &MapData::Dialogue},
    };
    return table;
}

} // namespace Korvel::Merge
