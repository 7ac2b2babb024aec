/*
 * Describes how each kind of obstacle is stored. Kinds links a type value to the maker of its
 * record, so that the right class can be created when one is read, and each class adds its own
 * fields to the base table that holds the type. A new kind needs an entry in Kinds, a Type that
 * returns the same value, and its own Fields.
 */
#include "data/obstacles/ObstacleData.h"

#include "data/prices/Consumer.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const KindTable<ObstacleData>& ObstacleData::Kinds() {
    // The value in each pair must be the one that the class returns from Type, or a record would
    // come back as another class. None has no entry, as no record stands for it.
    static const KindTable<ObstacleData> kinds{
        {ObstacleType::Disabled, New<DisabledItemObstacleData>}, {ObstacleType::Level, New<LevelItemObstacleData>},
        {ObstacleType::Cooldown, New<CooldownObstacleData>},     {ObstacleType::Locked, New<LockedObstacleData>},
        {ObstacleType::Bubble, New<BubbleObstacleData>},         {ObstacleType::Item, New<ItemObstacleData>},
    };
    return kinds;
}

const FieldTable& ObstacleData::Fields() const {
    // Points to a virtual method and not to a variable: called through the pointer, it gives the
    // type of the derived class, so a record holds no type that could disagree with its class.
    static const FieldTable table{{"Type", &ObstacleData::Type}};
    return table;
}

const FieldTable& DisabledItemObstacleData::Fields() const {
    static const FieldTable table(ObstacleData::Fields(), {{"Order", "O", &DisabledItemObstacleData::Order}});
    return table;
}

// Level can be unset, which differs from level 0, whereas Order has a value from the start.
const FieldTable& LevelItemObstacleData::Fields() const {
    static const FieldTable table(ObstacleData::Fields(), {{"Level", "L", &LevelItemObstacleData::Level},
                                                           {"Order", "O", &LevelItemObstacleData::Order}});
    return table;
}

// TimedObstacleData has no table of its own, so Duration, CreatedTime and Consumer are listed
// again for each timed kind. A field added to that struct must be added to all three tables, with
// the same short key in each.
const FieldTable& CooldownObstacleData::Fields() const {
    static const FieldTable table(ObstacleData::Fields(), {{"Index", "In", &CooldownObstacleData::Index},
                                                           {"Period", "P", &CooldownObstacleData::Period},
                                                           {"Repeat", "R", &CooldownObstacleData::Repeat},
                                                           {"Duration", "Du", &CooldownObstacleData::Duration},
                                                           {"CreatedTime", "CTi", &CooldownObstacleData::CreatedTime},
                                                           {"Consumer", "C", &CooldownObstacleData::Consumer}});
    return table;
}

// In a new lock State is already false while Completed is still unset, so the two do not start out
// alike.
const FieldTable& LockedObstacleData::Fields() const {
    static const FieldTable table(ObstacleData::Fields(), {{"Duration", "Du", &LockedObstacleData::Duration},
                                                           {"State", "S", &LockedObstacleData::State},
                                                           {"Completed", "Com", &LockedObstacleData::Completed},
                                                           {"CreatedTime", "CTi", &LockedObstacleData::CreatedTime},
                                                           {"Consumer", "C", &LockedObstacleData::Consumer}});
    return table;
}

const FieldTable& BubbleObstacleData::Fields() const {
    static const FieldTable table(ObstacleData::Fields(), {{"Duration", "Du", &BubbleObstacleData::Duration},
                                                           {"CreatedTime", "CTi", &BubbleObstacleData::CreatedTime},
                                                           {"Consumer", "C", &BubbleObstacleData::Consumer}});
    return table;
}

// ID is a plain string and cannot be unset as the optional Completed can, so empty text is made to
// stand for that.
const FieldTable& ItemObstacleData::Fields() const {
    static const FieldTable table(ObstacleData::Fields(), {Field("ID", "I", &ItemObstacleData::ID).UnsetIfEmpty(),
                                                           {"Order", "O", &ItemObstacleData::Order},
                                                           {"Completed", "Com", &ItemObstacleData::Completed}});
    return table;
}

} // namespace Korvel::Merge
