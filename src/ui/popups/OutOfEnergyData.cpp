/*
 * Keeps a price with the time it was set in a stored record, doubles it on Next, and returns to
 * the rule's first price once a day has passed.
 */
#include "ui/popups/OutOfEnergyData.h"

#include "framework/cache/CacheSystem.h"
#include "framework/serialization/Checks.h"
#include "framework/serialization/FieldTable.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {

const FieldTable& OutOfEnergyData::Fields() const {
    static const FieldTable table{{"Time", &OutOfEnergyData::_time}, {"Cost", &OutOfEnergyData::_cost}};
    return table;
}

int OutOfEnergyData::GetCost() {
    if (HasDayPassed()) {
        Reset();
        CacheSystem::Save(*this);
    }
    return _cost;
}

void OutOfEnergyData::Next() {
    if (HasDayPassed()) {
        Reset();
    } else {
        const int doubled = 2 * _cost;
        const int limit = RuleSections::IntOr(Data(), "Limit", LIMIT_COST);
        // With the default limit of 80, a price of 10 goes to 20, 40, 80 and stays there. A stored
        // 0 doubles to 0 and is raised to 10.
        _cost = doubled < DEFAULT_COST ? DEFAULT_COST : std::min(doubled, limit);
        _time = DateTimeParser::To(TimerController::Now());
    }
    CacheSystem::Save(*this);
}

void OutOfEnergyData::Validate() const {
    Serialization::Checks::DateOrEmpty("Time", _time);
    Serialization::Checks::NotNegative("Cost", _cost);
}

void OutOfEnergyData::Reset() {
    _cost = GetRuleCost();
    _time = DateTimeParser::To(TimerController::Now());
}

bool OutOfEnergyData::HasDayPassed() const {
    constexpr int NextDay = 1;
    // A record that was never priced has no time. It counts as expired, so its initial cost of 0
    // is not given out, and the empty text is not parsed.
    return _time.empty() || TimerController::GetRemainingSeconds(DateTimeParser::From(_time), NextDay) <= 0;
}

} // namespace Korvel::Merge
