/*
 * Forwards named statistics to the cached StatisticsCacheData record, which is looked up again on
 * each call.
 */
#include "data/counters/StatisticsData.h"

#include <algorithm>

#include "data/counters/StatisticsCacheData.h"
#include "framework/cache/CacheSystem.h"

namespace Korvel::Merge {

int StatisticsData::GetValue(const std::string& key) {
    return CacheSystem::Read<StatisticsCacheData>()->GetValue(key);
}

void StatisticsData::SetValue(const std::string& key, int value) {
    CacheSystem::Read<StatisticsCacheData>()->SetValue(key, value);
}

void StatisticsData::AddValue(const std::string& key, int value) {
    // The sum is made in 64 bits and clamped, so INT32_MAX plus 1 stays INT32_MAX.
    SetValue(key,
             static_cast<int>(std::clamp<std::int64_t>(std::int64_t{GetValue(key)} + value, INT32_MIN, INT32_MAX)));
}

} // namespace Korvel::Merge
