/*
 * Lists the fields of the account records, so that generic serialization code can reach them
 * through Fields(). Each table is a function-local static, built on the first call and returned by
 * reference from then on.
 */
#include "data/network/AccountRecords.h"

#include "data/player/MapPlayerData.h"
#include "framework/serialization/FieldTable.h"

namespace Korvel::Merge {

const FieldTable& SaveData::Fields() const {
    static const FieldTable table{
        {"Level", &SaveData::Level},   {"XP", &SaveData::XP},
        {"Board", &SaveData::Board},   {"Inventory", &SaveData::Inventory},
        {"Map", &SaveData::Map},       {"Customers", &SaveData::Customers},
        {"Earned", &SaveData::Earned}, {"Currencies", &SaveData::Currencies},
    };
    return table;
}

const FieldTable& CurrenciesData::Fields() const {
    static const FieldTable table{
        {"Energy", &CurrenciesData::Energy},
        {"Money", &CurrenciesData::Money},
        {"Diamond", &CurrenciesData::Diamond},
    };
    return table;
}

const FieldTable& AccountDetailsData::Fields() const {
    // Map and Currencies share their keys with SaveData but have another type: there "Currencies"
    // is a std::string, here it is a CurrenciesData with its own table. A change to a shared key
    // has to be made in both tables.
    static const FieldTable table{
        {"Level", &AccountDetailsData::Level},
        {"XP", &AccountDetailsData::XP},
        {"Board", &AccountDetailsData::Board},
        {"Inventory", &AccountDetailsData::Inventory},
        {"Map", &AccountDetailsData::Map},
        {"Customers", &AccountDetailsData::Customers},
        {"Earned", &AccountDetailsData::Earned},
        {"Currencies", &AccountDetailsData::Currencies},
        {"EnergyRecharge", &AccountDetailsData::EnergyRecharge},
    };
    return table;
}

} // namespace Korvel::Merge
