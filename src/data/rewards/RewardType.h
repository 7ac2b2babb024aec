/*
 * Lists the types by which rewards are created, named and pictured.
 */
#pragma once

namespace Korvel::Merge {

enum class RewardType { Money, Energy, Diamonds, XP, Item, DynamicCurrency, Tool };

} // namespace Korvel::Merge
