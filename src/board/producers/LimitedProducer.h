#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/items/Product.h"
#include "data/producers/LimitedProducerData.h"

namespace Korvel::Merge {

class BaseProducerItem;

/// Counts down a producer's products. The class says what becomes of the producer after the last one.
class LimitedProducer {
public:
    /// A limit of the record's kind, which counts on a copy of it.
    static std::shared_ptr<LimitedProducer> Make(const LimitedProducerData& record);

    explicit LimitedProducer(const LimitedProducerData& record);
    virtual ~LimitedProducer() = default;

    LimitedProducerType Type() const { return _data->Type(); }
    /// The products left; nothing if there is no end to them.
    std::optional<int> Count() const { return _data->Count; }
    /// While this is set, products are not counted.
    bool IsUnlimited() const { return _data->IsUnlimited; }
    void SetUnlimited(bool isUnlimited) { _data->IsUnlimited = isUnlimited; }
    /// A new record of the limit as it is now.
    std::shared_ptr<LimitedProducerData> GetData() const;

    /// The producer may drop this limit, or go back to its pool, before this returns.
    void CountProduct(BaseProducerItem& producer);

protected:
    const LimitedProducerData& Data() const { return *_data; }
    virtual void Execute(BaseProducerItem& producer) = 0;

private:
    std::shared_ptr<LimitedProducerData> _data;
};

/// Nothing happens.
class NoneLimitedProducer : public LimitedProducer {
public:
    using LimitedProducer::LimitedProducer;

private:
    void Execute(BaseProducerItem&) override {}
};

/// The producer vanishes.
class DisappearLimitedProducer : public LimitedProducer {
public:
    using LimitedProducer::LimitedProducer;

private:
    void Execute(BaseProducerItem& producer) override;
};

/// A limit that leaves an item behind.
class IOrderLimitedProducer {
public:
    virtual ~IOrderLimitedProducer() = default;
    virtual Product GetProduct(const std::string& id) const = 0;
};

/// The producer turns into another level of its chain.
class OrderLimitedProducer : public LimitedProducer, public IOrderLimitedProducer {
public:
    using LimitedProducer::LimitedProducer;

    int Order() const { return dynamic_cast<const OrderLimitedProducerData&>(Data()).Order; }
    Product GetProduct(const std::string& id) const override { return {id, Order()}; }

private:
    void Execute(BaseProducerItem& producer) override;
};

/// The producer is refilled, and wants its item again.
class ObstacleLimitedProducer : public LimitedProducer {
public:
    using LimitedProducer::LimitedProducer;

private:
    void Execute(BaseProducerItem& producer) override;
};

} // namespace Korvel::Merge
