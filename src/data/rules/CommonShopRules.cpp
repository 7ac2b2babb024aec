#include "data/rules/CommonShopRules.h"

#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"

namespace Korvel::Merge {

bool CommonShopRules::IsAvailable(const std::string& key) {
    const RuleSection section = GetData(key);
    if (!section || !section->GetBoolean("Enabled").value_or(true))
        return false;
    // A level past any that a player reaches is a feature that never opens, not a fault.
    const std::optional<std::int64_t> startLevel = section->GetLong("StartLevel");
    return !startLevel || PlayerData::Statistics().Level.Value() >= *startLevel;
}

} // namespace Korvel::Merge
