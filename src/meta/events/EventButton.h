#pragma once

#include "data/events/GameEventPeriod.h"
#include "widgets/buttons/UIButton.h"

namespace Korvel::Merge {

/// An event's button on the home screen, which counts down to its start and then to its end.
class EventButton : public UIButton {
public:
    /// The text is optional.
    explicit EventButton(Ref<Text> timerText) : _timerText(timerText) {}

    const std::string& EventName() const { return _eventName; }
    const GameEventPeriod& Period() const { return _period; }

    void Initialize(std::string name, GameEventPeriod period);
    void UpdateState();

private:
    Ref<Text> _timerText;
    std::string _eventName;
    GameEventPeriod _period;
};

} // namespace Korvel::Merge
