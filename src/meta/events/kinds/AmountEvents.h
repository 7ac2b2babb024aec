#pragma once

#include "data/counters/IntValueSubscriber.h"
#include "meta/events/ProgressiveBoardGameEvent.h"

namespace Korvel::Merge {

struct GameModeMatchedEventArgs;

/// An event that counts an amount, which its customer shows as a score.
class AmountProgressiveBoardGameEvent : public ProgressiveBoardGameEvent {
public:
    using ProgressiveBoardGameEvent::ProgressiveBoardGameEvent;

    bool IsNewsPopupShow() const override { return true; }
    bool IsEndPopupShow() const override { return true; }
    std::string FindFault() const override;

protected:
    void CreateCustomer(Node& parent) override;
    void PrepareCustomer() override;
    /// Adds the amount, and shakes the customer's score.
    void Score(int amount);

private:
    /// The name of the template; empty if the catalogue has none.
    std::string GetCustomerPrefab() const;
};

/// Counts the money earned.
class CollectMoneyBoardGameEvent : public AmountProgressiveBoardGameEvent, public ISubscriber<MoneySubscriberMessage> {
public:
    using AmountProgressiveBoardGameEvent::AmountProgressiveBoardGameEvent;

private:
    void OnBegan() override;
    void OnEnded() override;
    void OnReceiveMessage(const MoneySubscriberMessage& message) override;
};

/// Counts the diamonds spent.
class SpendDiamondBoardGameEvent : public AmountProgressiveBoardGameEvent,
                                   public ISubscriber<DiamondSubscriberMessage> {
public:
    using AmountProgressiveBoardGameEvent::AmountProgressiveBoardGameEvent;

private:
    void OnBegan() override;
    void OnEnded() override;
    void OnReceiveMessage(const DiamondSubscriberMessage& message) override;
};

/// Counts the merges of one chain, or of all.
class MergeItemBoardGameEvent : public AmountProgressiveBoardGameEvent {
public:
    using AmountProgressiveBoardGameEvent::AmountProgressiveBoardGameEvent;

private:
    void OnBegan() override;
    void OnEnded() override;
    void GameMode_Matched(GameMode&, const GameModeMatchedEventArgs& args);
};

} // namespace Korvel::Merge
