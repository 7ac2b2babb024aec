#pragma once

#include "backend/Account.h"

/// The backend's copy of the player's records.
namespace Korvel::Backend::UserData {

/// Stores an object of texts key by key, and raises the data version.
void Merge(Account& account, const Json& document);

Json SaveUserData(Account& account, const Json& parameters);
Json GetAccountDetails(Account& account, const Json& parameters);
Json GetEventsAndMessages(Account& account, const Json& parameters);
Json Reset(Account& account, const Json& parameters);

} // namespace Korvel::Backend::UserData
