/*
 * Drives one event's page: it joins the optional buttons to their handlers, rewrites the texts for
 * a given period, and turns a press of the start button into play, claim or end. The handlers are
 * virtual and by default raise the page's events, which is how listeners learn of them. Initialize
 * has to come first, since StartEvent and UpdateState use the event without a check.
 */
#include "meta/events/popups/BaseEventPopupItem.h"

#include "board/mode/GameMode.h"
#include "engine/animation/ShowHide.h"
#include "engine/ui/Text.h"
#include "meta/events/GameEvent.h"
#include "widgets/App.h"
#include "widgets/buttons/UIButton.h"
#include "widgets/texts/Localization.h"

namespace Korvel::Merge {

void BaseEventPopupItem::Initialize(std::shared_ptr<Merge::GameEvent> event) {
    _gameEvent = std::move(event);
    if (_wiring.StartButton)
        _wiring.StartButton->Click.Subscribe(this, &BaseEventPopupItem::StartEvent);
    if (_wiring.CloseButton) {
        _wiring.CloseButton->Click.Subscribe(this, &BaseEventPopupItem::Close);
        _wiring.CloseButton->GetNode().SetActive(!_gameEvent->IsEnded());
    }
    // Comes last because overrides read the event and may use the buttons.
    OnInitialized();
}

void BaseEventPopupItem::OnInitialized() {
    // Set before the signal, so that a listener asking IsInitialized already gets true.
    _isInitialized = true;
    Initialized.Raise(*this);
}

void BaseEventPopupItem::Show() {
    if (_wiring.Group)
        _wiring.Group->Show();
}

void BaseEventPopupItem::Hide() {
    if (_wiring.Group)
        _wiring.Group->Hide(true);
}

void BaseEventPopupItem::Close() {
    OnClosed();
    OnEnded();
}

void BaseEventPopupItem::StartEvent() {
    // An event that is completed but has not ended matches no action here, so the press just
    // closes the page.
    if (!_gameEvent->IsEnded()) {
        if (!_gameEvent->IsCompleted())
            OnEventStarted();
    } else if (_gameEvent->IsClaimed()) {
        _gameEvent->End();
    } else {
        OnClaimed();
    }
    OnClosed();
}

void BaseEventPopupItem::OnEventStarted() {
    App::Get<GameMode>()->Begin();
    EventStarted.Raise(*this);
}

void BaseEventPopupItem::UpdateState(const GameEventPeriod& period) {
    if (_wiring.StartButton) {
        // An ended event keeps the button usable whatever the period says, or its rewards could
        // not be claimed from here.
        _wiring.StartButton->SetInteractable(period.GetState() == GameEventState::Start || _gameEvent->IsEnded());
        _wiring.StartButton->SetText(StartText(period));
    }
    if (_wiring.TimerText)
        _wiring.TimerText->SetText(TimerText(period));
}

std::string BaseEventPopupItem::StartText(const GameEventPeriod& period) const {
    if (_gameEvent->IsEnded())
        return _gameEvent->IsClaimed() ? Localization::GetClose() : Localization::GetClaim();
    if (_gameEvent->IsCompletedAndClaimed())
        return Localization::GetClose();
    return period.GetState() == GameEventState::Wait ? Localization::GetComingSoon()
                                                     : Localization::GetPopupEventButton();
}

std::string BaseEventPopupItem::TimerText(const GameEventPeriod& period) const {
    if (_gameEvent->IsEnded())
        return Localization::GetFinished();
    return period.GetState() == GameEventState::Wait ? period.GetCooldownToStartTime() : period.GetCooldownToEndTime();
}

} // namespace Korvel::Merge
