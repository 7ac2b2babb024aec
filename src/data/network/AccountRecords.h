#pragma once

#include <memory>
#include <string>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

class MapPlayerData;

/// A player's account as one typed record. Saves and downloads go key by key instead; see data/sync.
struct SaveData : Record {
    int Level = 0;
    int XP = 0;
    std::string Board;
    std::string Inventory;
    std::string Map;
    std::string Customers;
    std::string Earned;
    std::string Currencies;

    const FieldTable& Fields() const override;
};

struct CurrenciesData : Record {
    int Energy = 0;
    int Money = 0;
    int Diamond = 0;

    const FieldTable& Fields() const override;
};

/// The same, with the map and the currencies as records of their own.
struct AccountDetailsData : Record {
    int Level = 0;
    int XP = 0;
    std::string Board;
    std::string Inventory;
    std::shared_ptr<MapPlayerData> Map;
    std::string Customers;
    std::string Earned;
    std::shared_ptr<CurrenciesData> Currencies;
    int EnergyRecharge = 0;

    const FieldTable& Fields() const override;
};

} // namespace Korvel::Merge
