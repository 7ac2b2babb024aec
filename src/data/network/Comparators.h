#pragma once

#include <string_view>

#include "engine/core/Namespace.h"

/// The comparisons that the configuration can ask for.
namespace Korvel::Merge::Comparators {

/// "<", "<=", ">", ">=", "==" or "!="; any other comparator holds for nothing.
bool Get(std::string_view comparator, int a, int b);

/// False if either version has no number.
bool IsApplicationVersion(std::string_view comparator, std::string_view version);

} // namespace Korvel::Merge::Comparators
