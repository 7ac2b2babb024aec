#pragma once

#include <memory>
#include <string>

#include "data/events/GameEventData.h"
#include "data/events/GameEventPeriod.h"
#include "engine/core/Event.h"

namespace Korvel::Merge {

class EventManager;

/// A goal that the player can pursue for a limited time. It is held by a shared pointer.
class GameEvent : public Object {
public:
    Event<GameEvent&> Completed;

    /// The event of the definition's kind; null without a definition.
    static std::shared_ptr<GameEvent> Create(std::shared_ptr<const GameEventData> definition);

    explicit GameEvent(std::shared_ptr<const GameEventData> definition) : _definition(std::move(definition)) {}

    EventType Type() const { return _definition->Type(); }
    int Priority() const { return _definition->Priority; }
    const std::string& EventName() const { return _eventName; }
    bool IsRunning() const { return _isRunning; }
    bool IsInitialized() const { return _isInitialized; }

    /// Whether its popup may show before it starts, and after it ends.
    virtual bool IsNewsPopupShow() const = 0;
    virtual bool IsEndPopupShow() const = 0;
    /// The last goal has been reached.
    virtual bool IsCompleted() const = 0;
    /// Nothing that was won is still unpaid.
    virtual bool IsClaimed() const = 0;
    bool IsCompletedAndClaimed() const { return IsCompleted() && IsClaimed(); }
    /// Its period is over.
    virtual bool IsEnded() const = 0;
    virtual GameEventState State() const = 0;
    virtual void SetState(GameEventState state) = 0;
    /// Whether its popup is still to show by itself today.
    virtual bool CanShowed() const = 0;
    /// Its popup has shown, which uses up today's showing.
    virtual void OnShowed() = 0;
    /// What it lacks in order to run; empty if nothing.
    virtual std::string FindFault() const = 0;

    virtual void Initialize(const std::string& name, EventManager& manager);
    void Begin();
    void End();
    void Update(const GameEventPeriod& period) { OnUpdated(period); }
    void Destruct();
    /// Cleans up at start-up after an event that the backend does not run this time. It is called without Initialize.
    virtual void Remove() {}

protected:
    const GameEventData& Definition() const { return *_definition; }
    /// Null until Initialize.
    Ref<EventManager> Manager() const { return _manager; }

    virtual void OnCollectRewardsCompleted();
    virtual void OnCompleted() { Completed.Raise(*this); }
    virtual void OnBegan() = 0;
    virtual void OnEnded() = 0;
    virtual void OnDestructed() = 0;
    virtual void OnUpdated(const GameEventPeriod& period) = 0;

private:
    std::shared_ptr<const GameEventData> _definition;
    Ref<EventManager> _manager;
    std::string _eventName;
    bool _isRunning = false;
    bool _isInitialized = false;
};

/// An event whose progress climbs through a list of tiers.
class BoardGameEvent : public GameEvent {
public:
    struct ProgressValue {
        /// The last tier that has been reached, or -1.
        int Index = -1;
        /// The progress towards the tier after it, and what that tier needs. The last tier can be overshot.
        int Min = 0;
        int Max = 0;
    };

    using GameEvent::GameEvent;

    const std::vector<ProgressData>& Progress() const { return Definition().Progress; }
    ProgressValue GetProgressValues(int progress) const;
};

} // namespace Korvel::Merge
