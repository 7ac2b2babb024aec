/*
 * Names the members that a store offer is read and written with; the table holds pointers to
 * members, so one copy, built on the first call, serves all later calls.
 */
#include "data/offers/OfferData.h"

#include "data/rewards/Reward.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& OfferData::Fields() const {
    static const FieldTable table{
        {"Left", &OfferData::_left},
        Field("ID", "I", &OfferData::ID).UnsetIfEmpty(),
        {"Discount", "Dsc", &OfferData::Discount},
        Field("Asset", "As", &OfferData::Asset).UnsetIfEmpty(),
        {"Enabled", "En", &OfferData::Enabled},
        {"Rewards", "Rws", &OfferData::Rewards},
    };
    return table;
}

} // namespace Korvel::Merge
