#pragma once

#include "framework/core/BaseUIComponent.h"

#include <array>

namespace Korvel::Engine {
class Image;
}

namespace Korvel::Merge {

class BaseConsumerButton;
class Consumer;
class UIButton;
struct InventorySlotData;

/// One place of the inventory: empty, holding an item, or waiting to be bought.
class InventorySlot : public BaseUIComponent {
public:
    struct Wiring {
        Ref<Node> Container;
        Ref<Image> Icon;
        Ref<Node> Locked;
        Ref<BaseConsumerButton> BuyButton;
        Ref<UIButton> IconButton;
    };

    Event<InventorySlot&, bool> Executed;
    Event<InventorySlot&> NonExecuted;
    Event<InventorySlot&> IconClick;

    explicit InventorySlot(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Slots are bought in order, so one that comes after a locked slot does not show its price.
    void Initialize(const InventorySlotData& data, bool isLockedSeen);

    const std::shared_ptr<Consumer>& GetConsumer() const { return _consumer; }
    int Currency() const;
    std::string CurrencyName() const;

private:
    void OnCreated() override;

    Wiring _wiring;
    std::shared_ptr<Consumer> _consumer;
};

/// Three slots side by side.
class InventoryRow : public BaseUIComponent {
public:
    static constexpr int Length = 3;

    const std::array<Ref<InventorySlot>, Length> Slots;

    explicit InventoryRow(std::array<Ref<InventorySlot>, Length> slots) : Slots(std::move(slots)) {}
};

} // namespace Korvel::Merge
