#pragma once

#include "data/items/Product.h"
#include "data/rules/ConsumerType.h"
#include "data/rules/RuleSections.h"

namespace Korvel::Merge {

/// What an item costs: its chain's multiple, doubled with every level and then discounted.
namespace CostsRule {

RuleSection Data();
int Get(ConsumerType type, const Product& product);

} // namespace CostsRule

} // namespace Korvel::Merge
