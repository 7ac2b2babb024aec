#pragma once

#include <optional>
#include <string_view>

namespace Korvel::Merge {

/// A version as it is compared: its digits with the dots taken out, so "1.3" comes before "1.2.10". Nothing if that is
/// not a number.
std::optional<int> VersionNumber(std::string_view version);

} // namespace Korvel::Merge
