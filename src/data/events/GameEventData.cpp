/*
 * Tells the serializer how to build event definitions: the type picks a class from Kinds, and the
 * field table of that class says what to fill. Kinds with members of their own extend the common
 * table of GameEventData, while the others use it unchanged.
 */
#include "data/events/GameEventData.h"

#include "data/rewards/Reward.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const KindTable<GameEventData>& GameEventData::Kinds() {
    static const KindTable<GameEventData> kinds{
        {EventType::CollectItemFromCustomer, New<CollectItemFromCustomerEventData>},
        {EventType::CollectMoney, New<CollectMoneyEventData>},
        {EventType::MergeItem, New<MergeItemEventData>},
        {EventType::SpendDiamond, New<SpendDiamondEventData>},
        {EventType::VIPCustomer, New<VIPCustomerEventData>},
    };
    return kinds;
}

const FieldTable& ProgressData::Fields() const {
    static const FieldTable table{{"Count", "Co", &ProgressData::Count}, {"Rewards", "Rws", &ProgressData::Rewards}};
    return table;
}

const FieldTable& GameEventData::Fields() const {
    // Type is bound to the virtual method, so it follows from the object's class and cannot
    // disagree with it.
    static const FieldTable table{
        {"Type", &GameEventData::Type},
        {"Priority", &GameEventData::Priority},
        Field("ID", &GameEventData::ID).UnsetIfEmpty(),
        {"Progress", &GameEventData::Progress},
    };
    return table;
}

const FieldTable& CollectItemFromCustomerEventData::Fields() const {
    // The common table is fetched through its function, which builds it on first use, so it is
    // ready whichever kind is asked for first.
    static const FieldTable table(GameEventData::Fields(),
                                  {{"MoneyDivide", &CollectItemFromCustomerEventData::MoneyDivide},
                                   {"ToolDivide", &CollectItemFromCustomerEventData::ToolDivide}});
    return table;
}

const FieldTable& VIPCustomerEventData::Fields() const {
    static const FieldTable table(GameEventData::Fields(), {{"Name", &VIPCustomerEventData::Name}});
    return table;
}

} // namespace Korvel::Merge
