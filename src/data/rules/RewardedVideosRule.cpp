/*
 * Reads the "RewardedVideos" rules, whose child sections each tune one place that offers videos.
 * Callers fetch a section and pass it to IsEnabled or CheckCost. Missing sections and values fall
 * back to permissive defaults, so the rules need to state only the limits.
 */
#include "data/rules/RewardedVideosRule.h"

#include <limits>

namespace Korvel::Merge {

using RuleSections::Child;
using RuleSections::IntOr;

RuleSection RewardedVideosRule::Data() {
    return RuleSections::Get("RewardedVideos");
}

std::int64_t RewardedVideosRule::GetStartLevel() {
    return RuleSections::LevelOr(Data(), "StartLevel", 1);
}

RuleSection RewardedVideosRule::GetOutOfEnergyData() {
    return Child(Data(), "OutOfEnergy");
}

RuleSection RewardedVideosRule::GetFlashSalesData() {
    return Child(Data(), "FlashSales");
}

RuleSection RewardedVideosRule::GetDuplicates() {
    return Child(Data(), "Duplicates");
}

RuleSection RewardedVideosRule::GetCooldowns() {
    return Child(Data(), "Cooldowns");
}

RuleSection RewardedVideosRule::GetLocked() {
    return Child(Data(), "Locked");
}

bool RewardedVideosRule::IsEnabled(const RuleSection& data) {
    return !data || data->GetBoolean("Enabled").value_or(true);
}

// Both bounds are inclusive: a Min of 5 without a Max admits 5 and everything above. Without an
// Amount section, any cost from 0 up passes.
bool RewardedVideosRule::CheckCost(const RuleSection& data, int cost) {
    const RuleSection amount = Child(data, "Amount");
    return IntOr(amount, "Min", 0) <= cost && cost <= IntOr(amount, "Max", std::numeric_limits<int>::max());
}

} // namespace Korvel::Merge
