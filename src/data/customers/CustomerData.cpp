/*
 * Tells the serializer how to build customers and their tasks: Kinds gives the class to create for
 * each CustomerType, and the field tables bind names to members.
 */
#include "data/customers/CustomerData.h"

#include "data/rewards/Reward.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const KindTable<CustomerData>& CustomerData::Kinds() {
    static const KindTable<CustomerData> kinds{
        {CustomerType::Default, New<DefaultCustomerData>},
        {CustomerType::VIP, New<VIPCustomerData>},
    };
    return kinds;
}

const FieldTable& CustomerData::Fields() const {
    // Both kinds share this table, as neither adds a field. Type is bound to the virtual method,
    // not to a stored member.
    static const FieldTable table{
        {"Type", &CustomerData::Type},
        {"Rewards", "Rws", &CustomerData::Rewards},
        Field("Name", "Na", &CustomerData::Name).UnsetIfEmpty(),
        {"Orders", "Os", &CustomerData::Orders},
    };
    return table;
}

const FieldTable& CustomerTaskData::Fields() const {
    static const FieldTable table{{"Tasks", "Ts", &CustomerTaskData::Tasks}};
    return table;
}

} // namespace Korvel::Merge
