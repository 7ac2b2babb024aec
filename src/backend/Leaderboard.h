#pragma once

#include "backend/Account.h"

/// Ranks the accounts by experience, the older first among equals. The board "XP" has them all, and "XP" followed by a
/// country code those of that country.
namespace Korvel::Backend::Leaderboard {

Json GetLeaderboard(Account& account, const Json& parameters);
Json GetLeaderboardAroundUser(Account& account, const Json& parameters);

} // namespace Korvel::Backend::Leaderboard
