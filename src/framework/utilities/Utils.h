#pragma once

#include <string>

namespace Korvel::Utils {

/// "Player_" and a number from 0 to 10000, for a player who has not chosen a name.
std::string GetRandomDisplayName();

} // namespace Korvel::Utils
