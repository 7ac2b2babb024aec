#pragma once

#include <string_view>

#include "backend/Account.h"

namespace Korvel::Backend {

/// One of the functions that the game runs by name: JSON in, JSON or null out. It throws to refuse.
using Function = Json (*)(Account& account, const Json& parameters);

/// Null for a name that the backend does not know.
Function FindFunction(std::string_view name);

} // namespace Korvel::Backend
