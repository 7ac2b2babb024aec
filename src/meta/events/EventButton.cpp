/*
 * Refreshes an event button's countdown on Initialize and then whenever UpdateState is called, as
 * EventManager does on its updates; without a text it does nothing.
 */
#include "meta/events/EventButton.h"

#include "engine/ui/Text.h"

namespace Korvel::Merge {

void EventButton::Initialize(std::string name, GameEventPeriod period) {
    _eventName = std::move(name);
    _period = std::move(period);
    UpdateState();
}

void EventButton::UpdateState() {
    if (!_timerText)
        return;
    const bool isWaiting = _period.GetState() == GameEventState::Wait;
    _timerText->SetText(isWaiting ? _period.GetCooldownToStartTime() : _period.GetCooldownToEndTime());
}

} // namespace Korvel::Merge
