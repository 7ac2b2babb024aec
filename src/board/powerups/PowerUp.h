#pragma once

#include <memory>

#include "data/items/PowerUpData.h"
#include "framework/core/BaseUIComponent.h"

namespace Korvel::Engine {
class Text;
}

namespace Korvel::Merge {

class Item;

/// A marker on an item that changes how the item behaves while it lasts.
class PowerUp : public BaseUIComponent {
public:
    Event<PowerUp&> Initialized;
    Event<PowerUp&> Updated;
    Event<PowerUp&> Removed;

    virtual PowerUpType Type() const = 0;
    /// A new record of the power-up as it is now.
    virtual std::shared_ptr<PowerUpData> GetData() const = 0;
    /// What the result of a merge inherits from this one and the other item's, if that has any.
    virtual std::shared_ptr<PowerUpData> UnitePowerUps(Ref<PowerUp> other) const = 0;

    /// For the manager.
    void Initialize(const PowerUpData& record, Item& item);
    Item& GetItem() const;
    void Remove();

protected:
    virtual void OnInitialize(const PowerUpData& record) = 0;
    virtual void OnUpdated();
    virtual void OnRemoved();

private:
    Ref<Item> _item;
};

/// So many products that count neither against the producer's limit nor against its cooldowns.
class ExtendedUsagePowerUp : public PowerUp {
public:
    explicit ExtendedUsagePowerUp(Ref<Text> countText) : _countText(countText) {}

    PowerUpType Type() const override { return PowerUpType::ExtendedUsage; }
    std::shared_ptr<PowerUpData> GetData() const override;
    std::shared_ptr<PowerUpData> UnitePowerUps(Ref<PowerUp> other) const override;

    int Count() const { return _count; }
    void SetCount(int count);

private:
    void OnInitialize(const PowerUpData& record) override;
    void OnRemoved() override;
    void Producer_Produced();

    Ref<Text> _countText;
    int _count = 0;
};

} // namespace Korvel::Merge
