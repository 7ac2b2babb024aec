#pragma once

#include "data/rules/RuleSections.h"

namespace Korvel::Merge {

/// The sections that switch a feature on from some level: "Shop", "Offers", "Duplicates" and the like.
namespace CommonShopRules {

inline RuleSection GetData(const std::string& key) {
    return RuleSections::Get(key);
}
/// Whether the section exists, is enabled, and the player has reached its level.
bool IsAvailable(const std::string& key);

} // namespace CommonShopRules

} // namespace Korvel::Merge
