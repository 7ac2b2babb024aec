#pragma once

#include <string>

namespace Korvel {

/// How a number of each unit is written in the player's language, and how two of them are joined into one time.
struct ShortTimeFormats {
    std::string Day = "{0}d";
    std::string Hour = "{0}h";
    std::string Minute = "{0}m";
    std::string Second = "{0}s";
    /// The larger unit, then the smaller. A line may not end between them, so the space is a no-break one.
    std::string TwoUnits = "{0}\u00a0{1}";
};

} // namespace Korvel
