#pragma once

#include "meta/events/kinds/AmountEvents.h"

namespace Korvel::Merge {

class BaseCurrencyItem;
class Customer;
class Item;
struct IItemReward;

/// While it runs, customers also pay in its currency, which the player merges and collects on the board. What is left
/// of that afterwards turns into energy.
class CollectItemFromCustomerBoardGameEvent : public AmountProgressiveBoardGameEvent {
public:
    using AmountProgressiveBoardGameEvent::AmountProgressiveBoardGameEvent;

    /// What a tool is worth, which rises once the player is past level 17.
    static int GetToolAmount(const IItemReward& tool);
    /// How much of the currency comes with those rewards.
    int GetCurrencyAmount(const Rewards& rewards) const;

    void Remove() override;

private:
    void OnBegan() override;
    void OnEnded() override;
    void OnCompleted() override;
    void RegisterGameMode() override;
    void UnregisterGameMode() override;
    void OnGameModeShowCompleted() override { _isBoardShown = true; }
    void OnGameModeHideStarted() override { _isBoardShown = false; }

    std::vector<Ref<Customer>> AllCustomers() const;
    void AddRewardCustomer(Customer& customer);
    void RemoveCustomerRewards();

    /// Null unless the item is of this event's currency.
    Ref<BaseCurrencyItem> AsCurrency(Item& item) const;
    void RegisterItem(Item& item);
    void UnregisterItem(Item& item);
    void Item_RewardExecuted(BaseCurrencyItem& item, Reward& reward);
    void ItemsToEnergy();

    bool _isBoardShown = false;
};

} // namespace Korvel::Merge
