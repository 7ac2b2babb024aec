#pragma once

#include <memory>
#include <optional>

#include "framework/serialization/Record.h"

namespace Korvel::Merge {

struct ObstacleData;

enum class LimitedProducerType { None = -1, Disappear, Order, Obstacle };

/// How many products a producer has left. The class says what becomes of the producer after the last one.
struct LimitedProducerData : Record {
    static const KindTable<LimitedProducerData>& Kinds();

    virtual LimitedProducerType Type() const = 0;
    const FieldTable& Fields() const override;

    std::optional<int> Count;
    /// While this is set, products are not counted.
    bool IsUnlimited = false;
};

/// Nothing happens.
struct NoneLimitedProducerData : LimitedProducerData {
    LimitedProducerType Type() const override { return LimitedProducerType::None; }
};

/// The producer vanishes.
struct DisappearLimitedProducerData : LimitedProducerData {
    LimitedProducerType Type() const override { return LimitedProducerType::Disappear; }
};

/// The producer turns into another level of its chain.
struct OrderLimitedProducerData : LimitedProducerData {
    LimitedProducerType Type() const override { return LimitedProducerType::Order; }
    const FieldTable& Fields() const override;

    int Order = 0;
};

/// The producer is refilled, and wants its item again.
struct ObstacleLimitedProducerData : LimitedProducerData {
    LimitedProducerType Type() const override { return LimitedProducerType::Obstacle; }
    const FieldTable& Fields() const override;

    std::shared_ptr<ObstacleData> Obstacle;
};

} // namespace Korvel::Merge
