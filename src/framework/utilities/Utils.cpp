/*
 * Builds a display name from a random number rounded to a whole one, so names can repeat.
 */
#include "framework/utilities/Utils.h"

#include <fmt/format.h>

#include "engine/core/Random.h"

namespace Korvel::Utils {

std::string GetRandomDisplayName() {
    return fmt::format("Player_{:.0f}", Random::Range(0.0f, 10000.0f));
}

} // namespace Korvel::Utils
