#pragma once

#include <string>

namespace Korvel::Merge::RandomText {

// Both come from the system's secure source, never from the game's seeded one.

/// A random identifier in its 36-character form.
std::string NewIdentifier();
/// 128 bits as 32 hexadecimal digits.
std::string NewPassword();

} // namespace Korvel::Merge::RandomText
