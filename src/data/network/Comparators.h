#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Namespace.h"

/// The comparisons that the configuration can ask for.
namespace Korvel::Merge::Comparators {

/// "<", "<=", ">", ">=", "==" or "!="; any other comparator holds for nothing.
bool Get(std::string_view comparator, int a, int b);

/// A version with its dots removed, so 1.2.10 is 1210 and 1.3 is 13. Nothing if that is no integer.
std::optional<int> VersionNumber(std::string_view version);
/// False if either version has no number.
bool IsApplicationVersion(std::string_view comparator, std::string_view version);

} // namespace Korvel::Merge::Comparators
