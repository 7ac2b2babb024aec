#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/json/JsonData.h"

namespace Korvel::Merge {

/// A part of the "Rules" table, which may be missing.
using RuleSection = std::optional<JsonData>;

namespace RuleSections {

/// A section that was found once is kept for the rest of the run; a missing one is looked for again.
RuleSection Get(const std::string& key);

/// These let a missing section count as an empty one.
RuleSection Child(const RuleSection& section, std::string_view key);
int IntOr(const RuleSection& section, std::string_view key, int fallback);
/// A level, which the table may set past any that a player reaches to keep a feature shut.
std::int64_t LevelOr(const RuleSection& section, std::string_view key, std::int64_t fallback);

} // namespace RuleSections

} // namespace Korvel::Merge
