#pragma once

#include <memory>
#include <string>

#include "board/items/Item.h"
#include "data/items/CurrencyType.h"

namespace Korvel::Merge {

/// An item that holds an amount of a currency or a tool, which a tap collects once the item is selected.
class BaseCurrencyItem : public Item {
public:
    /// Just before the reward is granted.
    Event<BaseCurrencyItem&, Reward&> RewardExecuted;
    /// The reward has arrived on screen. The item went back to its pool long before.
    Event<BaseCurrencyItem&, Reward&> RewardCompleted;

    BaseCurrencyItem(Ref<BoardItemView> view, Ref<Node> lastItemParticle)
        : Item(view), _lastItemParticle(lastItemParticle) {}

    const FieldTable& Fields() const override;
    void Initialize(Board& board) override;

    /// Null if the tables give it none.
    const std::shared_ptr<Reward>& GetReward() const { return _reward; }
    /// What the theme calls the currency, in lower case.
    virtual std::string GetRewardName() const;

    /// Whether a tap collects it.
    bool Enabled = true;

protected:
    virtual void OnExecuted();
    virtual void OnCompleted(Reward& reward) { RewardCompleted.Raise(*this, reward); }
    void OnUp() override;
    void Release() override;

private:
    bool IsCollectable();

    Ref<Node> _lastItemParticle;
    std::shared_ptr<Reward> _reward;
    CurrencyType _currencyType = CurrencyType::Money;
};

/// Flies to its counter when it is collected.
class CurrencyItem : public BaseCurrencyItem {
public:
    using BaseCurrencyItem::BaseCurrencyItem;

    ItemType Type() const override { return ItemType::Currency; }

private:
    void OnExecuted() override;
};

} // namespace Korvel::Merge
