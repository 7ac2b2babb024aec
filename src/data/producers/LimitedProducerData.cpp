/*
 * Tells the serializer how to build and fill the limit of a producer. The kind table turns a type
 * into a new record of the matching class, and the field tables say what that record holds.
 */
#include "data/producers/LimitedProducerData.h"

#include "data/obstacles/ObstacleData.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const KindTable<LimitedProducerData>& LimitedProducerData::Kinds() {
    static const KindTable<LimitedProducerData> kinds{
        {LimitedProducerType::None, New<NoneLimitedProducerData>},
        {LimitedProducerType::Disappear, New<DisappearLimitedProducerData>},
        {LimitedProducerType::Order, New<OrderLimitedProducerData>},
        {LimitedProducerType::Obstacle, New<ObstacleLimitedProducerData>},
    };
    return kinds;
}

const FieldTable& LimitedProducerData::Fields() const {
    // Type is bound to the virtual getter, so the entry yields the constant of the actual class.
    static const FieldTable table{
        {"Type", &LimitedProducerData::Type},
        {"Count", "Co", &LimitedProducerData::Count},
        {"IsUnlimited", "IUn", &LimitedProducerData::IsUnlimited},
    };
    return table;
}

const FieldTable& OrderLimitedProducerData::Fields() const {
    // Extends the base table, so Count and IsUnlimited stay beside Order.
    static const FieldTable table(LimitedProducerData::Fields(), {{"Order", "O", &OrderLimitedProducerData::Order}});
    return table;
}

const FieldTable& ObstacleLimitedProducerData::Fields() const {
    static const FieldTable table(LimitedProducerData::Fields(),
                                  {{"Obstacle", "Ob", &ObstacleLimitedProducerData::Obstacle}});
    return table;
}

} // namespace Korvel::Merge
