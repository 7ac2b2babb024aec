#pragma once

#include <optional>

#include "framework/time/DateTime.h"

namespace Korvel::Merge {

/// When the game last ran. A stamp that cannot be read counts as none, so that it does not stop every start.
std::optional<DateTime> LastRun();

} // namespace Korvel::Merge
