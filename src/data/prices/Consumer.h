#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/items/Product.h"
#include "data/rules/ConsumerType.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace Korvel::Engine {
class Component;
}

namespace Korvel::Merge {

class IntValueSubscriber;

/// What an action costs: it knows whether the player can pay, and takes the payment.
class Consumer : public Record, public Object {
public:
    /// Told true once the price is paid. False comes only from a video that was not watched to its end.
    using Success = std::function<void(bool isPaid)>;

    static const KindTable<Consumer>& Kinds();
    /// A new price of amount 0. A kind without a class gives a free one.
    static std::shared_ptr<Consumer> GetConsumer(ConsumerType type);
    /// A new price of what the costs rule asks for the item.
    static std::shared_ptr<Consumer> GetConsumer(ConsumerType type, const Product& product);
    static int GetAmount(ConsumerType type, const Product& product);

    virtual ConsumerType Type() const = 0;
    /// The name of the kind, or of the tool, in lower case.
    std::string Name() const;
    Sprite GetIcon() const;
    int Amount() const { return _amount; }
    void SetAmount(int amount);

    /// The counter that is paid from.
    virtual IntValueSubscriber& Subscriber() = 0;
    /// Whether the player can pay right now.
    virtual bool IsActive() = 0;
    /// The popup to show when the player cannot pay, for the kinds that have one.
    virtual Ref<Component> GetPopup() { return nullptr; }
    /// Takes the price, or calls `failed` and takes nothing.
    void Execute(Success success, Action failed = {});

    const FieldTable& Fields() const override;

    /// The price has become affordable, or has stopped being so.
    Event<bool> Activated;
    Event<int> AmountChanged;

protected:
    explicit Consumer(int amount) : _amount(amount) {}

    /// The name under which the consumer catalogue has the icon.
    virtual std::string KindName() const;
    virtual void OnExecuted(const Success& success);
    virtual void OnNonExecuted(const Action& failed) { CallIfSet(failed); }

private:
    int _amount;
};

} // namespace Korvel::Merge
