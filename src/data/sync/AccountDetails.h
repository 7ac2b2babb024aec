#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "framework/json/JsonData.h"

namespace Korvel::Merge {

/// A download of the player's records, but for the board, the events and the messages. All of it is parsed before any
/// of it is applied, so that a bad answer leaves the device as it was.
class AccountDetails {
public:
    /// Throws for an answer of which any part is malformed.
    explicit AccountDetails(const JsonData& answer);

    /// Updates the cached records in place. Most of those that the answer lacks are deleted, from the cache too.
    void Apply() const;

private:
    void ReadCurrencies(const JsonData& currencies);
    void ReadStatistics(const JsonData& statistics);
    void ReadMap(const JsonData& map);
    void ReadInventory(const std::string& text);

    template <class T>
    void ReadWhole(const JsonData& object);
    template <class T, class Owner, class Value>
    void ReadOrDelete(const std::string& text, void (Owner::*set)(Value));
    template <class T>
    void Delete();

    std::vector<Action> _steps;
};

} // namespace Korvel::Merge
