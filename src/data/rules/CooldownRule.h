#pragma once

#include "data/rules/ConsumerType.h"
#include "data/rules/RuleSections.h"

namespace Korvel::Merge {

/// What skipping a wait costs: one for every started minute at first, and less for each minute of a long one.
namespace CooldownRule {

RuleSection Data();
RuleSection GetData(ConsumerType type);
/// The price of skipping `duration` seconds; 0 without a section. Throws if the section lacks one of its numbers.
int Get(const RuleSection& cooldown, float duration);

} // namespace CooldownRule

} // namespace Korvel::Merge
