#pragma once

#include "backend/Account.h"

/// Runs the events of the "Events" table by the calendar in assets/backend, and keeps each player's progress in them.
namespace Korvel::Backend::TimedEvents {

/// By name, the "Period", "StartLevel" and "PlayerData" of every event that the player should see now.
Json Offered(const Account& account);

/// Stores player data by event name. A tier that was paid stays paid.
void Merge(Account& account, const Json& events);

Json ClaimEvents(Account& account, const Json& parameters);

} // namespace Korvel::Backend::TimedEvents
