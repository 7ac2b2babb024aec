#include "data/rules/CommonShopRules.h"

#include "data/counters/StatisticsData.h"
#include "data/player/PlayerData.h"

namespace Korvel::Merge {

bool CommonShopRules::IsAvailable(const std::string& key) {
    const RuleSection section = GetData(key);
    if (!section || !section->GetBoolean("Enabled").value_or(true))
        return false;
    const auto startLevel = section->GetInt("StartLevel");
    return !startLevel || PlayerData::Statistics().Level.Value() >= *startLevel;
}

} // namespace Korvel::Merge
