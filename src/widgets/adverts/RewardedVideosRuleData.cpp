/*
 * Counts down the uses left in _limit and remembers in _time when the record was last used or
 * renewed. GetLimit and Next both ask IsWindowOpen whether that moment is less than a day old; if
 * it is not, Reset loads the limit afresh from the rule section that the derived class picks.
 * Reset changes only memory, so its callers here save the record afterwards.
 */
#include "widgets/adverts/RewardedVideosRuleData.h"

#include "data/rules/RewardedVideosRule.h"
#include "framework/cache/CacheSystem.h"
#include "framework/serialization/Checks.h"
#include "framework/serialization/FieldTable.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {

const FieldTable& BaseRewardedVideosRuleData::Fields() const {
    static const FieldTable table{{"Time", &BaseRewardedVideosRuleData::_time},
                                  {"Limit", &BaseRewardedVideosRuleData::_limit}};
    return table;
}

int BaseRewardedVideosRuleData::GetLimit() {
    if (!IsWindowOpen()) {
        Reset();
        Save();
    }
    return _limit;
}

void BaseRewardedVideosRuleData::Next() {
    if (IsWindowOpen()) {
        --_limit;
        _time = DateTimeParser::To(TimerController::Now());
    } else {
        Reset();
    }
    Save();
}

// A rule section without a "Limit" gives 3. Stamping the present moment opens the window at once,
// so the next GetLimit does not renew again.
void BaseRewardedVideosRuleData::Reset() {
    constexpr int DefaultLimit = 3;
    _limit = RuleSections::IntOr(GetRuleData(), "Limit", DefaultLimit);
    _time = DateTimeParser::To(TimerController::Now());
}

void BaseRewardedVideosRuleData::Validate() const {
    Serialization::Checks::DateOrEmpty("Time", _time);
    Serialization::Checks::NotNegative("Limit", _limit);
}

// An empty time counts as closed, which gives a new record its first allowance and keeps the
// parser from seeing an empty string. After 23 hours the window is still open; at 24 hours Days()
// reaches 1 and it closes.
bool BaseRewardedVideosRuleData::IsWindowOpen() const {
    return !_time.empty() && (TimerController::Now() - DateTimeParser::From(_time)).Days() < 1;
}

void BaseRewardedVideosRuleData::Save() const {
    CacheSystem::Save(*this);
}

RuleSection RewardedVideosEnergyRuleData::GetRuleData() const {
    return RewardedVideosRule::GetOutOfEnergyData();
}

RuleSection RewardedVideosFlashSalesRuleData::GetRuleData() const {
    return RewardedVideosRule::GetFlashSalesData();
}

RuleSection RewardedVideosDuplicatesRuleData::GetRuleData() const {
    return RewardedVideosRule::GetDuplicates();
}

RuleSection RewardedVideosCooldownsRuleData::GetRuleData() const {
    return RewardedVideosRule::GetCooldowns();
}

RuleSection RewardedVideosLockedRuleData::GetRuleData() const {
    return RewardedVideosRule::GetLocked();
}

} // namespace Korvel::Merge
