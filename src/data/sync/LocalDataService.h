#pragma once

#include "data/config/SerializeDataService.h"

namespace Korvel::Merge {

/// The configuration of a game that runs without the backend: the shipped tables, and nothing is sent anywhere.
class LocalDataService : public SerializeDataService {
public:
    /// Gives a new player what the backend would: an inventory, a board and a first quest.
    LocalDataService();

    bool IsInitialized() const override { return true; }
    std::string GetJson(Table table) override { return ReadShippedTable(table); }

private:
    void OnSaved(DateTime time, SaveCallback callback) override;
};

} // namespace Korvel::Merge
