#pragma once

#include <memory>

#include "framework/core/BaseComponent.h"

namespace Korvel::Engine {
class ShowHide;
class Text;
} // namespace Korvel::Engine

namespace Korvel::Merge {

class GameEvent;
class UIButton;
struct GameEventPeriod;

/// The page of one event in the event popup. Its start button plays, claims or closes, as the event's state asks.
class BaseEventPopupItem : public BaseComponent {
public:
    /// All are optional.
    struct Wiring {
        Ref<ShowHide> Group;
        Ref<UIButton> StartButton;
        Ref<Text> TimerText;
        Ref<UIButton> CloseButton;
    };

    Event<BaseEventPopupItem&> Initialized;
    Event<BaseEventPopupItem&> EventStarted;
    /// Raised on every way out.
    Event<BaseEventPopupItem&> Closed;
    Event<BaseEventPopupItem&> Helped;
    Event<BaseEventPopupItem&> Ended;
    Event<BaseEventPopupItem&> Claimed;
    /// A claim ends in one of these two: its rewards have landed, or the backend has refused it.
    Event<BaseEventPopupItem&> CollectCompleted;
    Event<BaseEventPopupItem&> ClaimFailed;

    const std::shared_ptr<Merge::GameEvent>& GameEvent() const { return _gameEvent; }
    bool IsInitialized() const { return _isInitialized; }
    virtual bool IsClaiming() const { return false; }
    Ref<UIButton> CloseButton() const { return _wiring.CloseButton; }

    void Initialize(std::shared_ptr<Merge::GameEvent> event);
    virtual void UpdateState(const GameEventPeriod& period);
    void Show();
    /// At once.
    void Hide();
    void Close();
    void StartEvent();

protected:
    explicit BaseEventPopupItem(Wiring wiring) : _wiring(std::move(wiring)) {}

    virtual void OnInitialized();
    /// Opens the board.
    virtual void OnEventStarted();
    virtual void OnClosed() { Closed.Raise(*this); }
    virtual void OnHelped() { Helped.Raise(*this); }
    virtual void OnEnded() { Ended.Raise(*this); }
    virtual void OnClaimed() { Claimed.Raise(*this); }
    virtual void OnCollectCompleted() { CollectCompleted.Raise(*this); }

private:
    std::string StartText(const GameEventPeriod& period) const;
    std::string TimerText(const GameEventPeriod& period) const;

    Wiring _wiring;
    std::shared_ptr<Merge::GameEvent> _gameEvent;
    bool _isInitialized = false;
};

} // namespace Korvel::Merge
