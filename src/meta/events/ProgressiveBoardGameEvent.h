#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "meta/events/BoardGameEventProgressData.h"
#include "meta/events/GameEvent.h"

namespace Korvel::Merge {

class BaseEventCustomer;
class GameMode;
class RewardComponent;
class ShopCompletedPopup;

/// What all events share: the stored progress, and a customer in the row who shows it and pays the tiers.
class ProgressiveBoardGameEvent : public BoardGameEvent {
public:
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    using BoardGameEvent::BoardGameEvent;

    /// An item chain, whose meaning depends on the kind.
    const std::string& ID() const { return Definition().ID; }
    BoardGameEventProgressData& ProgressRecord() const { return BoardGameEventProgressData::Get(EventName()); }
    /// What a bar shows: a tier that waits to be paid as full, and otherwise the way to the next.
    ProgressValue GetShownProgress() const;

    bool IsCompleted() const override { return ProgressRecord().IsCompleted(); }
    bool IsClaimed() const override { return ProgressRecord().IsClaimed(); }
    bool IsEnded() const override { return ProgressRecord().IsEnded(); }
    GameEventState State() const override { return ProgressRecord().State(); }
    void SetState(GameEventState state) override { ProgressRecord().SetState(state); }
    bool CanShowed() const override { return ProgressRecord().CanShowed(); }
    void OnShowed() override { ProgressRecord().OnShowed(); }
    void Initialize(const std::string& name, EventManager& manager) override;

protected:
    Ref<GameMode> Mode() const { return _gameMode; }
    Ref<BaseEventCustomer> GetCustomer() const { return _customer; }

    void OnBegan() override;
    void OnEnded() override;
    void OnCompleted() override;
    void OnDestructed() override;
    void OnUpdated(const GameEventPeriod& period) override;

    /// AddAmount, and then CheckCompletion. It counts only between the start and the end.
    void OnAmountChanged(int amount);
    void AddAmount(int amount);
    void CheckCompletion();

    virtual void RegisterGameMode();
    virtual void UnregisterGameMode();
    virtual void OnGameModeShowStarted() {}
    virtual void OnGameModeShowCompleted() {}
    virtual void OnGameModeHideStarted() {}
    virtual void OnGameModeHideCompleted() {}

    void CreateAndShowCustomer();
    /// Builds the customer, and hands it to AdoptCustomer.
    virtual void CreateCustomer(Node& parent) = 0;
    void AdoptCustomer(BaseEventCustomer& customer);
    /// Brings the customer up to date with the progress.
    virtual void PrepareCustomer() = 0;
    virtual void OnCustomerDone();
    virtual void ShowPopup(Rewards rewards);

private:
    bool IsOver() const { return IsClaimed() && (IsEnded() || IsCompleted()); }
    void PrepareRewards();
    void ExecuteRewards(int index);
    static void CollectRewards(const std::vector<Ref<RewardComponent>>& components, Action callback);
    void EventCustomerDestruct();
    void Popup_Continue(ShopCompletedPopup& popup);

    Ref<BaseEventCustomer> _customer;
    Ref<GameMode> _gameMode;
    /// The tier that the customer paid last.
    int _currentIndex = 0;
};

} // namespace Korvel::Merge
