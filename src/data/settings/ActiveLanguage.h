#pragma once

#include <string>

namespace Korvel::Merge {

/// The device's language if the game speaks it, and otherwise "en".
std::string ActiveLanguageCode();

} // namespace Korvel::Merge
