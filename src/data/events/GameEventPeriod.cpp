/*
 * Works out from date texts whether a period is ahead, running or over, and how long remains until
 * its start or end. All of it rests on SecondsTo, which is positive while a moment is still to
 * come, and nothing is kept between calls.
 */
#include "data/events/GameEventPeriod.h"

#include "framework/serialization/FieldTable.h"
#include "framework/time/DateTimeParser.h"
#include "framework/time/TimerController.h"

namespace Korvel::Merge {

namespace {

float SecondsTo(const std::string& time) {
    return TimerController::GetCooldownTotalSeconds(DateTimeParser::From(time));
}

} // namespace

const FieldTable& GameEventPeriod::Fields() const {
    static const FieldTable table{
        {"News", &GameEventPeriod::News},
        {"Start", &GameEventPeriod::Start},
        {"End", &GameEventPeriod::End},
    };
    return table;
}

GameEventState GameEventPeriod::GetState() const {
    // Both bounds are reached at exactly 0 seconds. With the start 10 seconds past and the end 50
    // seconds ahead, the state is Start.
    if (SecondsTo(Start) > 0)
        return GameEventState::Wait;
    return SecondsTo(End) > 0 ? GameEventState::Start : GameEventState::End;
}

std::string GameEventPeriod::GetCooldownToStartTime() const {
    return GetCooldownText(SecondsTo(Start));
}

std::string GameEventPeriod::GetCooldownToEndTime() const {
    return GetCooldownText(SecondsTo(End));
}

std::string GameEventPeriod::GetCooldownText(float seconds) {
    return TimerController::GetRemainingTime(seconds);
}

} // namespace Korvel::Merge
