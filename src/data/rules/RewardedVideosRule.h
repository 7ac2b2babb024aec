#pragma once

#include "data/rules/RuleSections.h"

namespace Korvel::Merge {

/// Where, and from which level, the game offers videos.
namespace RewardedVideosRule {

RuleSection Data();
std::int64_t GetStartLevel();

RuleSection GetOutOfEnergyData();
RuleSection GetFlashSalesData();
RuleSection GetDuplicates();
RuleSection GetCooldowns();
RuleSection GetLocked();

/// A feature is on unless its section says otherwise.
bool IsEnabled(const RuleSection& data);
/// Whether something of this price may be had for a video.
bool CheckCost(const RuleSection& data, int cost);

} // namespace RewardedVideosRule

} // namespace Korvel::Merge
