#pragma once

#include <memory>
#include <vector>

#include "board/items/Item.h"
#include "board/prices/ConsumerComponent.h"

namespace Korvel::Merge {

class ItemCooldownComponent;
class LimitedProducer;
class Producer;
class ProductGenerator;
class TapProductGenerator;
struct BaseProducerItemData;
struct LimitedProducerData;
struct ProducerRule;

/// An item that makes other items. Its generators decide when and where, its badge takes the price, and its cooldowns
/// and its limit count the products.
class BaseProducerItem : public Item, public IConsuming {
public:
    struct Wiring {
        Ref<BoardItemView> View;
        Ref<ConsumerComponent> Consumer;
        Ref<ItemCooldownComponent> Cooldown;
    };

    using GeneratorList = std::vector<std::shared_ptr<ProductGenerator>>;

    /// The product is on the board. If it was the last one, the producer may be back in its pool already.
    Event<BaseProducerItem&, Item&> Produced;
    /// The board was full, or the player could not pay.
    Event<BaseProducerItem&> NonProduced;

    explicit BaseProducerItem(const Wiring& wiring);

    const FieldTable& Fields() const override;
    void Prepare(const ItemData& record) override;
    void Initialize(Board& board) override;

    ConsumerComponent& GetConsumer() const override { return _consumer; }
    ItemCooldownComponent& GetCooldown() const { return _cooldown; }
    /// Null for an item that the tables give nothing to produce.
    const std::shared_ptr<Producer>& GetProducer() const { return _producer; }
    const GeneratorList& Generators() const { return _generators; }
    /// Null if it has none.
    std::shared_ptr<TapProductGenerator> GetTapGenerator() const;

    /// Every initialised producer has one, if only of the kind that does nothing.
    const std::shared_ptr<LimitedProducer>& Limit() const { return _limit; }
    void SetLimit(const LimitedProducerData& record);

    virtual bool IsAvailableToProduce() const;

protected:
    /// Dies when the item goes back to its pool, which a handle to the item itself does not.
    Ref<Object> CurrentLife() const { return _life; }
    void SetGenerators(GeneratorList generators) { _generators = std::move(generators); }

    virtual void PrepareGenerators();
    virtual void OnProduced(Item& product);
    virtual void OnNonProduced() { NonProduced.Raise(*this); }
    void Release() override;

private:
    void PrepareCooldowns(const BaseProducerItemData& record);
    void PrepareProducer(const BaseProducerItemData& record);
    void GeneratorsInitialize();
    void LimitInitialize();
    std::shared_ptr<LimitedProducerData> GetLimitData() const;
    void Generator_Executed(ProductGenerator&, Item& product);
    static void ShowNotification(Item& product);

    Ref<ConsumerComponent> _consumer;
    Ref<ItemCooldownComponent> _cooldown;
    std::shared_ptr<Producer> _producer;
    GeneratorList _generators;
    std::shared_ptr<LimitedProducer> _limit;
    std::shared_ptr<Object> _life;
};

/// Makes a product whenever one of its generators asks.
class ProducerItem : public BaseProducerItem {
public:
    using BaseProducerItem::BaseProducerItem;

    ItemType Type() const override { return ItemType::Producer; }
};

/// Tells the player from which level a producer's rule works, if it has such a level.
void ShowMessage(const ProducerRule& rule, Item& item);

} // namespace Korvel::Merge
